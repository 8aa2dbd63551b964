// What the headless, desktop and web services have alike: the data folder's files, remote settings,
// the two simulated ad networks and the scheduler that times their answers. Each platform names only
// its own parts: its prefs, clock and analytics, and how it answers the system, download and device
// calls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data_files.h"
#include "platform/remote_values.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/simulated_ads.h"

namespace platform {

/// A screen capture of `width` x `height` opaque black pixels, where there is no frame to read.
Image BlankScreen(int width, int height);
/// One diagnostic line for an ad event: "ad primary rewarded shown @GameEnd".
std::string AdLogLine(const Json& event);
/// Takes the remote settings of a JSON file. A missing file leaves every default; a file that is not
/// a JSON object too, said in one `log` line.
void LoadRemoteFile(const std::string& path, RemoteValues& remote,
                    const std::function<void(const std::string&)>& log);

/// `Interface` is Services or a platform's extension of it (HeadlessServices, DesktopServices,
/// WebServices); the platform's own class derives from this and answers System, Http and Device.
template <class Interface>
class SharedServices : public Interface, public System, public Http, public Device {
 public:
  PrefsBackend& Prefs() override { return *prefs_; }
  System& Sys() override { return *this; }
  Http& Web() override { return *this; }
  Files& Storage() override { return files_; }
  Device& Dev() override { return *this; }
  AdNetwork& Ads(AdNetworkId which) override { return Network(which); }
  RemoteSettings& Remote() override { return remote_; }

 protected:
  /// Files in `folder`. The platform opens `prefs_` in its own constructor, where its Log answers.
  explicit SharedServices(const std::string& folder)
      : files_(folder, [this](const std::string& line) { this->Log(line); }),
        primary_(AdNetworkId::Primary, scheduler_, [this](const Json& e) { HearAd(e); }),
        secondary_(AdNetworkId::Secondary, scheduler_, [this](const Json& e) { HearAd(e); }) {}

  /// Every request and callback of both ad networks: one diagnostic line (headless records it).
  virtual void HearAd(const Json& event) { this->Log(AdLogLine(event)); }
  /// Remote settings from a JSON file of the data folder.
  void LoadRemote(const std::string& path) {
    LoadRemoteFile(path, remote_, [this](const std::string& line) { this->Log(line); });
  }
  /// Full-screen ads of both networks are shown through `presenter`.
  void SetAdPresenters(const AdPresenter& presenter) {
    primary_.SetPresenter(presenter);
    secondary_.SetPresenter(presenter);
  }
  SimulatedAdNetwork& Network(AdNetworkId which) {
    return which == AdNetworkId::Primary ? primary_ : secondary_;
  }

  Scheduler scheduler_;
  DataFiles files_;
  std::unique_ptr<PrefsBackend> prefs_;
  SimulatedAdNetwork primary_, secondary_;
  RemoteValues remote_;
};

}  // namespace platform
