// Level 9's item close-ups: two one-tap clues, item 11's six stages with their two sockets, and
// item 11's icon, which mirrors them.
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/room/PropActions.h"

namespace {

using namespace props;

Script show(const std::string& child) {
  return [child](Prop& p) { p.node(child)->setAlpha(1); };
}

// A one-tap clue: the button shows it, the item's icon turns examined and the gate is set.
PropClass clue(const std::string& button, int item, const std::string& gate) {
  return PropClass{}.add(1, clickButton(button, toFrame(2))).add(2, all({room::icon(item, 2), room::setFlag(gate)}));
}

PropClass itemEleven() {
  PropClass rows;
  rows.add(1, clickButton("sps", all({room::setFlag("gap7"), toFrame(2)})));
  rows.add(2, clickButton("sps1", all({room::setFlag("gap8"), toFrame(3)})));
  rows.add(3, all({room::hotspot("hitstobj14"), room::hotspot("hitstobj15"),
                   room::when("use14", all({hide("hitstobj14"), show("s1")})),
                   room::when("use15", all({hide("hitstobj15"), show("s2")})),
                   room::whenAll({"use14", "use15"}, all({room::setFlag("gap9"), toFrame(4)}))}));
  rows.add(4, clickButton("pep3", all({room::setFlag("gap10"), toFrame(5)})));
  rows.add(5, clickButton("pep4", all({room::setFlag("gap11"), toFrame(6)})));
  rows.add(6, room::offer("thing18"));
  return rows;
}

const PropRegistration panel1Content("aszf_1749", clue("pep", 1, "gap1"));
const PropRegistration panel7Content("er_1751", clue("pep1", 7, "gap2"));
const PropRegistration obj11("sewd_1753", itemEleven());
const PropRegistration stobj11("cascdfsadf_1722",
                               PropClass{}.add(3, all({room::when("use14", show("s1")), room::when("use15", show("s2"))})));

}  // namespace
