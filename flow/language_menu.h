#pragma once
// The settings' language list: a panel over the settings panel with one row per
// language, each named in its own words, and a first row that follows the device. A
// tap on a row switches every text at once and stores the choice (LanguageChoice); the
// settings' language button says which language is in use.
#include <string>
#include <vector>

#include "kernel/behaviour.h"

namespace rf {

class Image;
class SoundPlayer;
class TextLabel;
class UiRect;

class LanguageMenu : public Behaviour {
  RF_CLASS(LanguageMenu, Behaviour)

 public:
  // For buttons.
  void Open();
  void Close();
  bool IsOpen() const;
  // A row's tap: a LanguageList code, or empty to follow the device.
  void Choose(const std::string& code);

 protected:
  void OnCreate() override;

 private:
  struct Row {
    std::string code;
    Ref<Image> image;
  };
  void AddRow(const std::string& code, int position);
  void Refresh();

  Ref<SceneObject> _panel;  // hidden until Open
  Ref<UiRect> _list;        // the rows go here, from its top
  Ref<TextLabel> _caption;  // the settings' language button
  Ref<SoundPlayer> _tap;
  std::vector<Row> _rows;
};

}  // namespace rf
