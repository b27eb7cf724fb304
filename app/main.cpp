#include <cstdio>
#include "runtime/Version.h"
int main() { std::puts(tr::versionText()); return 0; }
