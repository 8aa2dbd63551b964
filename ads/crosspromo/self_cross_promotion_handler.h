// The cross-promotion window: one of the maker's other apps, its icon and two buttons that open
// its store page. The list comes from a descriptor on the promotion server, kept in the data
// folder with the icons so the window works offline once it has data.
#pragma once

#include <optional>
#include <string>

#include "ads/crosspromo/descriptor.h"
#include "engine/engine.h"
#include "platform/services.h"

/// Where the promotion comes from: remote settings, then the ad configuration, then defaults.
namespace crosspromo {
/// Remote setting with the descriptor's address.
inline constexpr const char* kDescriptorUrlSetting = "CrossPromoDescriptorUrl";
inline constexpr const char* kDefaultDescriptorUrl = "https://play.example/diner/cross_promotion.json";
/// Remote setting with the running app's store id (default: the id in the ad layer's rate link).
inline constexpr const char* kOwnStoreIdSetting = "AppStoreId";
inline constexpr const char* kDefaultOwnStoreId = "com.dinerkitchen.diner";
/// Remote setting with the store page address an app's URL-encoded id is appended to.
inline constexpr const char* kStorePageSetting = "StorePageLink";
inline constexpr const char* kDefaultStorePage = "https://play.example/store/apps/details?id=";

/// The remote setting, else the scene's address, else the default.
std::string DescriptorUrl(const std::string& configured);
std::string OwnStoreId();
std::string StorePageLink(const std::string& id);
}  // namespace crosspromo

/// On the splash it only fetches and keeps the data (`SplashLoadCrossPromotion`); elsewhere it
/// also shows a random app. Downloads answer through handles, so a scene left while one runs
/// never reaches a destroyed handler.
class SelfCrossPromotionHandler : public engine::Controller {
 public:
  static bool updatesChecked;  ///< a descriptor download has been started in this run

  bool SplashLoadCrossPromotion = false;  ///< only fetch and keep; the picture is not shown
  bool logOn = false;                     ///< write the diagnostic lines
  std::string configFileUrl;              ///< the descriptor's address
  engine::ObjRef PromoImage;              ///< shows the promoted app's icon
  engine::ObjRef PlayBtn, OkBtn;          ///< both open the promoted app's store page
  engine::ObjRef PromoWindow;
  std::optional<crosspromo::CrossPromoDescriptor> currentDesc;
  int randomNumberofApps = -1;  ///< index of the promoted app; -1 while none is shown
  std::string id;               ///< store id of the promoted app

  void Start() override;
  void OnDestroy() override;

  /// Opens the store page of the promoted app (both buttons).
  void OpenStorePage();

 private:
  void Log(const std::string& line) const;
  void Diagnostic(const std::string& line) const;
  std::optional<crosspromo::CrossPromoDescriptor> loadConfig(const std::string& text) const;
  void checkForUpdates();
  void DownloadJsonDescriptor(const platform::HttpResult& result);
  void updateUI(bool forced);
  void NextIcon(int index, bool forced);
  void downloadImage(int index, bool forced);
  void IconArrived(int index, bool forced, const platform::HttpResult& result);
  void updateMoreAppsPage(bool forced);

  bool descriptorInFlight_ = false;
  bool storedUnreadable_ = false;  // the stored file no longer parses: the next good download replaces it
};
