// Screenshot sharing: the picture's name, the end-of-frame capture, the images folder, the sheet.
#include "ads/offline/screenshot_share.h"

#include "ads/ad_facade.h"

// Takes a picture of the screen, stores it as a PNG and opens the share sheet with it. A share
// button reaches the single sharer through Get, which makes it on first use; the sharer names the
// picture from the clock and runs the capture as a sequence over several frames. Sharing happens
// only after the file was written. The functions in the screenshots namespace hold no state, so
// other features can use the same capture and save steps.
engine::CRef<GeneralScript> GeneralScript::instance;

namespace screenshots {

// The picture is written through a reference across several waits, so the caller's image must live
// until the sequence ends. Awaiting it from a sequence that holds the image as a local does that.
engine::Sequence Capture(platform::Image& out) {
  co_await engine::EndOfFrame();
  out = platform::Get().Dev().CaptureScreen();
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
}

bool SavePng(const std::string& name, const platform::Image& image) {
  platform::Files& files = platform::Get().Storage();
  if (files.Exists(name)) files.Delete(name);
  if (files.Write(name, platform::EncodePng(image))) return true;
  engine::Log("screenshot: could not save " + name);
  return false;
}

std::string FullPath(const std::string& name) {
  return platform::Get().Storage().DataFolder() + "/" + name;
}

}  // namespace screenshots

GeneralScript& GeneralScript::Get() {
  if (GeneralScript* s = instance.get()) return *s;
  engine::GameObject* holder = engine::RT().Create("GeneralScript");
  engine::RT().DontDestroyOnLoad(holder);
  return *holder->Add<GeneralScript>();
}

// Two pictures taken within the same second get the same name, and SavePng then replaces the
// first.
std::string GeneralScript::NameFor(const platform::LocalDateTime& now) {
  return std::to_string(now.year) + std::to_string(now.month) + std::to_string(now.day) + "_" +
         std::to_string(now.hour) + std::to_string(now.minute) + std::to_string(now.second);
}

void GeneralScript::Awake() {
  if (!instance) instance = this;
}

void GeneralScript::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void GeneralScript::ShareScreenShot() {
  // The name comes from the clock: cleaned to one plain file name all the same, so it can
  // never point outside the images folder.
  fileName = platform::Files::SanitiseName(NameFor(platform::Get().Time().Now()));
  StartSequence(CaptureAndShare(fileName));
}

// The name is taken by value because the sequence runs on after ShareScreenShot returns, and a
// later share may change fileName meanwhile.
engine::Sequence GeneralScript::CaptureAndShare(std::string name) {
  platform::Image shot;
  co_await screenshots::Capture(shot);
  const std::string file = std::string(kImagesFolder) + "/" + name + ".png";
  if (!screenshots::SavePng(file, shot)) co_return;
  imageFinalPath = screenshots::FullPath(file);
  const std::string text = AssignAdIds_VK::instance ? AssignAdIds_VK::instance->textToShare : std::string();
  // The sheet gets the path relative to the data folder; the full path is only kept in
  // imageFinalPath.
  platform::Get().Sys().Share("", text, file);
}

void ShareScreenScript_VK::ShareScreenShot() {
  GeneralScript::Get().ShareScreenShot();
}

DINER_REGISTER(GeneralScript, "GeneralScript") {
  r.Field("fileName", &GeneralScript::fileName)
      .Field("imageFinalPath", &GeneralScript::imageFinalPath)
      .Method("ShareScreenShot", &GeneralScript::ShareScreenShot)
      .Static("instance", &GeneralScript::instance);
}

DINER_REGISTER(ShareScreenScript_VK, "ShareScreenScript_VK") {
  r.Method("ShareScreenShot", &ShareScreenScript_VK::ShareScreenShot);
}
