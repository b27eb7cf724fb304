#pragma once
// A caption of the shell's pages, options panel or exit dialog: a clip with a text field `txt`
// that, each time it is shown, asks the shell's text lookup for its key and shows the value in
// the current language. The sound toggle has a key per frame; the result headline builds its
// key from the level just played.
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace shell {

class Mainclass;

class LabelProp : public tr::Clip {
 public:
  // `keys`: the key asked on each frame, such as "IDS_TR_MENU=".
  LabelProp(const tr::Symbol* symbol, std::vector<std::string> keys);

 protected:
  virtual std::string keyOnFrame(int frame, const Mainclass& shell) const;

 private:
  void lookUp(int frame);
  std::vector<std::string> keys_;
};

// The result page's headline: "IDS_TR_LEVELCOM_" + the level just played + "=".
class ResultHeadline : public LabelProp {
 public:
  explicit ResultHeadline(const tr::Symbol* symbol);

 protected:
  std::string keyOnFrame(int frame, const Mainclass& shell) const override;
};

}  // namespace shell
