#pragma once
namespace tr {
// The game's version text, shown nowhere yet but in --version.
const char* versionText();
}  // namespace tr
