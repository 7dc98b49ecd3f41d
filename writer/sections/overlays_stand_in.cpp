// Until the topic and pre-writing sections are built there is no topic box
// and no F3 box, so F2 and F3 do nothing.
#include "writer/sections/overlays.h"

namespace zesta {

void topic_view(Lesson&) {}
void f3_action(Lesson&) {}

}  // namespace zesta
