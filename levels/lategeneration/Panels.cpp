// Item panels: panel N of item N slides in to the level's in point when the item is selected
// and out to its own point at the click of its closeN; the close re-applies the panel's stages
// and gives the item back, or drops it once the panel has given up what it held.
#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/Level.h"
#include "levels/room/ShellContract.h"

namespace lategeneration {

namespace {
std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
}  // namespace

const Panel* Level::panelOf(int item) const {
  for (const auto& p : tables_->panels)
    if (p.item == item) return &p;
  return nullptr;
}

std::string Level::panelChild(const std::string& name, const char* prefix, int item) const {
  return name.empty() ? numbered(prefix, item) : name;
}

void Level::openPanel(const Panel& p) {
  room::shellcontract::showOphide(true);
  node(kPanelCover)->visible = true;
  dummy.reset();
  panelvar1 = true;
  bar_.itemClip(p.item)->visible = false;
  auto panel = node(numbered(kPanelPrefix, p.item));
  panel->visible = true;
  panel->tween({{tr::TweenProp::X, tables_->panelIn.x}, {tr::TweenProp::Y, tables_->panelIn.y}}, kPanelSlideMs);
  auto close = panel->node(panelChild(tables_->panelClose, kClosePrefix, p.item));
  close->buttonMode = true;
  // A handler more at every opening: a close after k openings runs k times.
  close->on(tr::Ev::Click, [this, item = p.item](tr::Event&) { closePanel(item); });
}

// An item is shown again only while it still holds its slot: a puzzle's step may have removed it
// while its panel was open.
void Level::showItemAgain(int item) {
  if (!bar_.holdsItsSlot(item)) return;
  bar_.itemClip(item)->visible = true;
  bar_.itemClip(item)->clearGlow();
}

void Level::closePanel(int item) {
  const Panel* p = panelOf(item);
  if (!p) return;
  room::shellcontract::showOphide(false);
  auto panel = node(numbered(kPanelPrefix, item));
  panel->tween({{tr::TweenProp::X, p->out.x}, {tr::TweenProp::Y, p->out.y}}, kPanelSlideMs);
  dummy.reset();
  node(kPanelCover)->visible = false;
  panelvar1 = false;
  if (p->showsItemFirst) showItemAgain(item);
  // Each set stage in turn, running its frames' scripts: the last set one decides.
  for (const auto& s : p->stages) {
    if (!flag(s.flag)) continue;
    panel->clip(panelChild(tables_->panelContent, kContentPrefix, item))->gotoAndStop(s.content);
    itemClip(item)->gotoAndStop(s.icon);
  }
  if (p->iconRefresh && itemClip(item)->currentFrame() == p->iconRefresh) {
    itemClip(item)->gotoAndStop(1);
    itemClip(item)->gotoAndStop(p->iconRefresh);
  }
  if (!p->showsItemFirst) {
    std::string guard = p->guard.empty() ? numbered("a", item) : p->guard;
    if (p->dropWhen.empty() || !progress.all(p->dropWhen)) {
      showItemAgain(item);
    } else if (!flag(guard)) {
      flag(guard) = true;
      removeItem(item);
    }
  }
  fillnull();
}

}  // namespace lategeneration
