/*
 * Hands out a string literal, which callers must not free.
 */
#include "runtime/Version.h"
namespace tr {
const char* versionText() { return "twelve-rooms 0.1"; }
}  // namespace tr
