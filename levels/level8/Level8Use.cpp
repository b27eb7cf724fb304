// Level 8's use rules in their order, the steered car, and the operations that its views arm and
// its props call.
#include "levels/level8/Level8Tables.h"

namespace level8 {

using namespace level8framework;

std::vector<UseRule> useRules() {
  return {
      {"clock_mc", {"h2"}, {sendTo("clock_mc", 2), raise("h1"), removeItem(5)}},
      {"car_hit2", {"h3", "i6"}, {sendTo("car_mc.car1", 6), removeItem(2)}},
      {"r_hit4", {"h4"}, {sendTo("premote_mc.backremote", 20), removeItem(7)}},
      {"r_hit5", {"h5"}, {sendTo("premote_mc.backremote", 21), removeItem(8)}},
      {"carPla", {"h6"}, {lower("d4"), show("tak9"), disarm("tak9", "addToInventory"), raise("h8"), removeItem(11)}},
      {"remote", {"h7", "h8"}, {raise("d10"), hide("remote"), show("firstremote_mc"), removeItem(10)}},
      // item 12 is hidden anyway while its panel is open; the net frees item 13's slot itself
      {"net_hit",
       {"h15"},
       {onlyIf(onFrame("pnet_mc", 1), playFrom("pnet_mc.netHit", 2)), hide("inventory.obj12"), hide("inventory.obj13"),
        raise("h10")}},
      {"net_hit1", {"h14"}, {playFrom("pnet_mc.netHit", 21), removeItem(1)}},
      {"tank_hit", {"h11"}, {raise("h12"), onlyIf(onFrame("tank_mc", 1), playFrom("tank_mc", 2)), removeItem(14)}},
      {"keyHit", {"h13"}, {sendTo("key_mc", 2), raise("h17"), removeItem(15)}},
      {"keyOpen", {}, {goView("Page14"), interstitial()}},
  };
}

namespace {

// One drive of the steered car: its button plays the car from `from` once (flag `started`);
// arrived on `stop`, the car's frame calls `arrived`, which arms the next drive's button while
// that drive has not started.
struct Drive {
  std::string button;
  std::string move;
  std::string started;
  int from;
  int stop;
  std::string arrived;
};
// Made when asked: the level's tables are built while the game's classes register.
std::vector<Drive> drives() {
  return {
      {"firstremote_mc.left_mc", "moveRight", "i9", 2, 16, "carcallFun"},
      {"firstremote_mc.right_mc", "moveL", "i10", 17, 39, "carcallFun1"},
      {"firstremote_mc.back_mc", "moveB", "i11", 40, 51, "againcarTakeFun"},
  };
}

// A container's press: played (or sent) from a frame while its flag is clear, losing the handler.
Step opensOnce(const std::string& prop, const std::string& opened, const std::string& handler, Step open) {
  return onlyIf(clear(opened), steps({std::move(open), disarm(prop, handler)}));
}

}  // namespace

std::map<std::string, Step, std::less<>> operations() {
  std::map<std::string, Step, std::less<>> ops = {
      {"jugmoveFun", opensOnce("jug_mc", "i1", "jugmoveFun", playFrom("jug_mc", 2))},
      {"jugcallFun", arm("tak7", "addToInventory")},
      {"drawmoveFun", opensOnce("draw_mc", "i2", "drawmoveFun", sendTo("draw_mc", 2))},
      {"drawclose", arm("draw_mc", "drawcloseFun")},
      {"drawcloseFun", steps({raise("i3"), sendTo("draw_mc", 1)})},
      {"toymoveFun", opensOnce("toy_mc", "i4", "toymoveFun", playFrom("toy_mc", 2))},
      {"remotecallFun", arm("tak4", "addToInventory")},
      {"boardcallFun", arm("cubboard_mc.cupboard_hit", "boardFun1")},
      {"boardFun1", steps({raise("i7"), goView("Page15")})},
      // the handler stays: pressed again in the same visit, the book plays again
      {"bookmoveFun", steps({playFrom("book_mc", 2), raise("i14")})},
      {"funvv", steps({arm("tak12", "addToInventory"), arm("tak13", "addToInventory")})},
      {"netItemRemoval", removeItem(13)},
  };
  const std::vector<Drive> all = drives();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Drive& d = all[k];
    ops[d.move] = onlyIf(clear(d.started), steps({playFrom("tak9", d.from), raise(d.started)}));
    if (k + 1 < all.size()) {
      const Drive& next = all[k + 1];
      ops[d.arrived] = onlyIf(allOf({onFrame("tak9", d.stop), clear(next.started)}), arm(next.button, next.move));
    }
  }
  // After the third drive the car can be taken again, as the card.
  ops["againcarTakeFun"] = onlyIf(clear("i12"), steps({raise("i12"), arm("tak9", "addToInventory")}));
  return ops;
}

}  // namespace level8
