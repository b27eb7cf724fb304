// The interface languages: the text lookup and the language picker on the menu.
#include "runtime/Fields.h"
#include "shell/Mainclass.h"
#include "shell/texts/LanguageTexts.h"
#include "shell/texts/TextLookup.h"

namespace shell {

void Mainclass::locText(tr::TextField& field, const std::string& text) { field.text = text; }

void Mainclass::getLanguage() {
  auto text = languageText(strloc);
  // Every active key, in this order, is looked up again at each call.
  auto fill = [&](const std::string& key, std::string_view target) {
    if (!key.empty()) locText(*textField(target), lookupText(text, key));
  };
  fill(getstring1, "play_btn.txt");
  fill(getstring3, "gamesClose_mc.aru.txt");
  fill(getstring4, "gamesClose_mc.yes_btn.txt");
  fill(getstring5, "gamesClose_mc.no_btn.txt");
  fill(getstring7, "title1.txt");
  if (!commanString1.empty()) commanString2 = lookupText(text, commanString1);
}

void Mainclass::resetfun() {
  getstring1 = "IDS_TR_PLAY=";
  getstring7 = "IDS_TR_Title=";
}

void Mainclass::referstring() {
  getstring1.clear();
  getstring7.clear();
}

void Mainclass::startfunloc() {
  auto box = clip("combobox");
  box->textField("txt")->text = std::string(larr[1]);
  box->clip("flag")->gotoAndStop(std::string(larr1[1]));
  // The saved name and flag, when they belong to the language the texts come from; else that
  // language's own (a damaged store can hold any name and frame).
  auto flag = box->clip("flag");
  bool savedFits = !loc1.empty() && loc1 == larr[static_cast<std::size_t>(strloc)] && flag->symbol() &&
                   flag->symbol()->frameOfLabel(std::string(larr1[static_cast<std::size_t>(strloc)])) == loc2;
  if (savedFits) {
    box->textField("txt")->text = loc1;
    flag->gotoAndStop(loc2);
  } else if (strloc != 1) {
    box->textField("txt")->text = std::string(larr[static_cast<std::size_t>(strloc)]);
    flag->gotoAndStop(std::string(larr1[static_cast<std::size_t>(strloc)]));
  }
  auto list = clip("langbox");
  list->visible = false;
  box->buttonMode = true;
  // The list shows while the pointer is over the picker or the list.
  box->on(tr::Ev::RollOver, this, &Mainclass::showLangbox);
  box->on(tr::Ev::RollOut, this, &Mainclass::hideLangbox);
  list->on(tr::Ev::RollOver, this, &Mainclass::showLangbox);
  list->on(tr::Ev::RollOut, this, &Mainclass::hideLangbox);
  for (int i = 1; i <= kLanguageCount; ++i) {
    auto entry = list->clip("lb" + std::to_string(i));
    entry->textField("txt")->text = std::string(larr[i]);
    entry->clip("flag")->gotoAndStop(std::string(larr1[i]));
    entry->buttonMode = true;
    entry->on(tr::Ev::Press, this, &Mainclass::click_fun);
  }
}

void Mainclass::setLangboxShown(bool shown) { node("langbox")->visible = shown; }

void Mainclass::click_fun(tr::Event& e) {
  tr::Node* entry = e.currentTarget;
  auto index = tr::numberAfterPrefix(entry->name, 2);
  if (!index || *index < 1 || *index > kLanguageCount) return;
  strloc = *index;
  // The entry's own name and flag, whichever part of it was touched.
  loc1 = entry->textField("txt")->text;
  loc2 = entry->clip("flag")->currentFrame();
  auto box = clip("combobox");
  box->textField("txt")->text = loc1;
  box->clip("flag")->gotoAndStop(loc2);
  clip("Rate_mc.Rate")->gotoAndStop(strloc);
  getLanguage();
  loadcook();
  hideLangbox();
}

}  // namespace shell
