// Level 8's props: the containers in the views, the steered car, the panel contents and the
// remote's icon. Each frame named here runs its script when the clip arrives on it, by playing
// or by a send; a stop frame stops a playing clip.
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/room/Operations.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"

namespace level8 {

namespace {

using namespace room;
using props::all;
using props::button;
using props::PropClass;
using props::Script;
using props::toFrame;

Script stopHere() {
  return [](props::Prop& p) { p.stop(); };
}
Script playFrom(int frame) {
  return [frame](props::Prop& p) { p.gotoAndPlay(frame); };
}
// The level's child (in the view shown) hidden, and the back button shown again.
Script hideOfLevel(std::string child) {
  return [child = std::move(child)](props::Prop& p) {
    if (Room* r = roomOf(p, "a prop's frame script")) r->levelClip().node(child)->visible = false;
  };
}
Script showBack() {
  return [](props::Prop& p) {
    if (Room* r = roomOf(p, "a prop's frame script")) r->showBack(true);
  };
}

// Stops on each of these frames.
PropClass stops(std::vector<int> frames) {
  PropClass rows;
  for (int f : frames) rows.add(f, stopHere());
  return rows;
}

// The remote's back and item 4's icon show the same frames: the back sends the icon along.
PropClass remoteBack() {
  PropClass rows = stops({1, 11, 18, 19, 20, 21, 27});
  rows.add(1, button("r_hit1", playFrom(2)))
      .add(11, button("r_hit2", playFrom(12)))
      .add(18, offer("tak6"))
      .add(19, hotspot("r_hit4"))
      .add(20, hotspot("r_hit5"))
      .add(21, button("r_hit6", playFrom(22)))
      .add(27, offer("tak10"));
  for (int f : {11, 18, 19, 20, 21, 27}) rows.add(f, icon(4, f));
  return rows;
}

// The toy car's panel: pressed, it turns over; item 2 opens it; its inside gives item 11.
PropClass carPanel() {
  Script turnOn = [](props::Prop& p) {
    if (p.currentFrame() != 10) p.gotoAndPlay(7);
  };
  return stops({1, 5, 6, 10})
      .add(1, button("car_hit", playFrom(2)))
      .add(5, hotspot("car_hit2"))
      .add(6, button("car_hit3", turnOn))
      .add(10, offer("tak11"));
}

// The net: item 13 goes in (the net frees its slot on frame 20), item 1 fishes out item 14.
PropClass net() {
  return stops({1, 25})
      .add(1, hotspot("net_hit"))
      .add(20, when("h10", all({stopHere(), callOperation("netItemRemoval")})))
      .add(20, all({hotspot("net_hit1"), icon(12, 20)}))
      .add(25, all({offer("tak14"), icon(12, 25)}));
}

const props::PropRegistration registrations[] = {
    // the toy car in the room: three drives, each ending on a frame that calls the level
    {"l8_car", stops({1, 16, 39, 51})
                   .add(16, callOperation("carcallFun"))
                   .add(39, callOperation("carcallFun1"))
                   .add(51, callOperation("againcarTakeFun"))},
    {"l8_jug", stops({1, 6}).add(6, all({setFlag("i1"), callOperation("jugcallFun")}))},
    {"l8_drawer", stops({1, 2, 3}).add(2, all({setFlag("i2"), offer("tak3")}))},
    {"l8_toy", stops({1, 6}).add(6, all({setFlag("i4"), callOperation("remotecallFun")}))},
    {"l8_book", stops({1, 9}).add(9, callOperation("funvv"))},
    // while the tank plays the view cannot be left
    {"l8_tank", stops({1, 22, 23})
                    .add(2, hideBack())
                    .add(22, all({showBack(), hideOfLevel("tank_hit"), when("h12", offer("tak15"))}))},
    {"l8_lock", stops({1, 2}).add(2, all({hideOfLevel("keyHit"), hotspot("keyOpen")}))},
    {"l8_chew",
     stops({1, 2}).add(1, button("c_hit1", all({setFlag("i5"), toFrame(2)}))).add(2, all({offer("tak2"), icon(3, 2)}))},
    {"l8_backremote", remoteBack()},
    {"l8_carPanel", carPanel()},
    {"l8_map", stops({1, 11}).add(1, button("map_hit", all({playFrom(2), setFlag("i6")}))).add(11, icon(6, 11))},
    {"l8_card", stops({1, 6}).add(1, button("card_hit", toFrame(6))).add(6, all({setFlag("i8"), icon(16, 6)}))},
    {"l8_net", net()},
    // item 4's icon: on the remote's opened back it offers item 6 too
    {"l8_remoteIcon", stops({1, 11, 18, 19, 20, 21, 27}).add(18, offer("tak6"))},
};

}  // namespace

}  // namespace level8
