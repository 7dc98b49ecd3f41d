#include "lib/flavor.h"

namespace zesta {
namespace {
Flavor current;
}
const Flavor& flavor() { return current; }
void flavor_set(const Flavor& value) { current = value; }
}  // namespace zesta
