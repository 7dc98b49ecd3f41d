// Until the writing loop is built nothing sets `writing ended`, so its
// closing steps are never asked for.
#include "writer/sections/writing.h"

namespace zesta {

void writing_loop_close(Lesson&) {}

}  // namespace zesta
