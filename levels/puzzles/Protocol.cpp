#include "levels/puzzles/Protocol.h"

#include "levels/framework/ShellContract.h"

namespace puzzles {

void askInterstitial() { framework::shellcontract::interAdFun(); }

}  // namespace puzzles
