// The cross-promotion window: descriptor download and version rule, icon files, the pick.
#include "ads/crosspromo/self_cross_promotion_handler.h"

#include <vector>

#include "ads/crosspromo/png_check.h"
#include "ads/networks/ad_ids.h"

// Runs the cross-promotion window from a stored or downloaded descriptor to a picture with a store
// link. `Start` loads the stored file, or downloads one when there is none; `updateUI` then
// fetches icons one after another through `NextIcon` and `IconArrived`, and `updateMoreAppsPage`
// picks an app. A stored list is shown first and compared with the server's afterwards, and a
// newer one runs the same path again with `forced` set. The static `updatesChecked` is shared by
// all windows and limits these checks across scenes.
bool SelfCrossPromotionHandler::updatesChecked = false;

namespace crosspromo {

std::string DescriptorUrl(const std::string& configured) {
  // The remote setting wins; the configured address, or the built-in one when that is empty, is
  // only its default.
  return platform::Get().Remote().GetText(
      kDescriptorUrlSetting, configured.empty() ? std::string(kDefaultDescriptorUrl) : configured);
}

std::string OwnStoreId() {
  // The ad layer's rate link names this app's store page: "...details?id=<id>".
  std::string fallback = kDefaultOwnStoreId;
  const std::string& rate = ad_networks::Ids().ratesusAndroid;
  if (const size_t at = rate.find("id="); at != std::string::npos) {
    // For "details?id=com.a.b&hl=en", `at` is 8, the id starts at 11 and '&' stands at 18, so 7
    // characters are taken. Without '&' the count is huge and `substr` stops at the end of the
    // text.
    const std::string fromLink = rate.substr(at + 3, rate.find('&', at) - (at + 3));
    // A link whose id breaks the store id rules leaves the built-in default in place.
    if (IsSafeStoreId(fromLink)) fallback = fromLink;
  }
  return platform::Get().Remote().GetText(kOwnStoreIdSetting, fallback);
}

std::string StorePageLink(const std::string& id) {
  // The id is encoded and appended last, so the configured page address has to end where the id
  // belongs.
  return platform::Get().Remote().GetText(kStorePageSetting, kDefaultStorePage) + UrlEncode(id);
}

}  // namespace crosspromo

using namespace crosspromo;

void SelfCrossPromotionHandler::Log(const std::string& line) const {
  platform::Get().Log(line);
}

void SelfCrossPromotionHandler::Diagnostic(const std::string& line) const {
  if (logOn) Log(line);
}

void SelfCrossPromotionHandler::Start() {
  // The picture stays hidden until `updateMoreAppsPage` has an app with a usable icon for it.
  if (!SplashLoadCrossPromotion)
    if (engine::GameObject* picture = PromoImage.get()) picture->SetActive(false);
  const bool showAds = platform::Get().Remote().GetBool("showAds", false);
  if (!showAds && !ad_networks::Ids().TestingInEditor) return;

  // The resolved address replaces the field, because `checkForUpdates` reads it from there later,
  // so this must come first.
  configFileUrl = DescriptorUrl(configFileUrl);
  platform::Files& files = platform::Get().Storage();
  if (files.Exists(kDescriptorFile)) {
    const auto text = files.Read(kDescriptorFile);
    // A failed read becomes an empty text, which does not parse, so unreadable and damaged files
    // end alike with `storedUnreadable_` set.
    currentDesc = loadConfig(text.value_or(std::string()));
    storedUnreadable_ = !currentDesc;
    updateUI(false);
  } else if (platform::Get().Dev().Online()) {
    checkForUpdates();
  }
  Diagnostic(std::string("SelfCrossPromo: data path: ") + files.DataFolder() + "/" + kDescriptorFile);
}

void SelfCrossPromotionHandler::OnDestroy() {
  // A descriptor that never arrived was not checked: the next scene's window may try again.
  if (descriptorInFlight_) updatesChecked = false;
}

std::optional<CrossPromoDescriptor> SelfCrossPromotionHandler::loadConfig(const std::string& text) const {
  ParseResult parsed = ParseDescriptor(text, OwnStoreId());
  if (!parsed.descriptor) Log("SelfCrossPromo: Json parse error " + parsed.error);
  return std::move(parsed.descriptor);
}

void SelfCrossPromotionHandler::checkForUpdates() {
  // Marked when the check begins, so nothing else in this run starts a second one while the answer
  // is on its way.
  updatesChecked = true;
  if (!platform::Get().Dev().Online()) return;
  descriptorInFlight_ = true;
  // The callback holds a reference it can test and not a bare `this`, since the window may be
  // destroyed before the answer arrives.
  engine::CRef<SelfCrossPromotionHandler> self(this);
  platform::Get().Web().Get(configFileUrl, [self](const platform::HttpResult& result) {
    if (SelfCrossPromotionHandler* handler = self.get()) handler->DownloadJsonDescriptor(result);
  });
}

void SelfCrossPromotionHandler::DownloadJsonDescriptor(const platform::HttpResult& result) {
  // Cleared for every outcome, failures included; from here on `OnDestroy` leaves `updatesChecked`
  // set.
  descriptorInFlight_ = false;
  if (!result.ok) {
    Log("SelfCrossPromo: " + (result.error.empty() ? std::string("download failed") : result.error));
    return;
  }
  const std::string& text = result.body;
  // Parsed in full before storage is touched, so a bad download leaves the stored file and the
  // current list as they were.
  auto downloaded = loadConfig(text);
  if (!downloaded) {
    Log("SelfCrossPromo: Error parsing downloaded descriptor file");
    return;
  }
  platform::Files& files = platform::Get().Storage();
  bool forced = false;
  std::optional<CrossPromoDescriptor> stored;
  if (files.Exists(kDescriptorFile))
    stored = ParseDescriptor(files.Read(kDescriptorFile).value_or(""), OwnStoreId()).descriptor;
  if (stored) {
    // Only a strictly higher version replaces a stored one: with 3 stored, a downloaded 3 or 2
    // ends here and 4 goes on.
    if (stored->Version >= downloaded->Version) {
      Diagnostic("SelfCrossPromo: Downloaded version is not new.");
      return;
    }
    // Icon files are named by position, not by app, so after a list change an existing file may
    // show another app. `forced` has them all fetched again.
    forced = true;
  } else if (files.Exists(kDescriptorFile)) {
    // The stored file no longer reads: this one replaces it, with every icon fetched again.
    Diagnostic("SelfCrossPromo: Replacing the unreadable stored descriptor");
    forced = true;
  } else {
    Diagnostic("SelfCrossPromo: First time file load");
  }
  // The text is stored as received and before `currentDesc` changes, so a failed write keeps the
  // old list in use.
  if (!files.Write(kDescriptorFile, text)) {
    Log("SelfCrossPromo: could not store the descriptor");
    return;
  }
  storedUnreadable_ = false;
  // Icons past the new list belong to apps no longer promoted.
  for (int i = downloaded->AppsCount; i < kMaxApps; ++i) files.Delete(IconFileName(i));
  // The move comes after the clean-up loop, which still reads `downloaded->AppsCount`.
  currentDesc = std::move(downloaded);
  updateUI(forced);
}

void SelfCrossPromotionHandler::updateUI(bool forced) {
  if (!currentDesc) {
    Log("SelfCrossPromo: desciptor is NULL");
    // A stored file that no longer reads must not keep the window dead for good.
    if (storedUnreadable_ && !updatesChecked) checkForUpdates();
    return;
  }
  // Starts at the first icon; the page itself is updated only when the chain has passed the last
  // one.
  NextIcon(0, forced);
}

// Fetches at most one icon at a time. With three apps and only icon 1 stored, an unforced run
// downloads 0, comes back through `IconArrived` at 1, skips it, downloads 2 and then updates the
// page.
void SelfCrossPromotionHandler::NextIcon(int index, bool forced) {
  platform::Files& files = platform::Get().Storage();
  for (; index < currentDesc->AppsCount; ++index) {
    if (forced || !files.Exists(IconFileName(index))) {
      downloadImage(index, forced);
      return;  // goes on when the icon has arrived
    }
  }
  updateMoreAppsPage(forced);
}

void SelfCrossPromotionHandler::downloadImage(int index, bool forced) {
  const std::string& url = currentDesc->Items[static_cast<size_t>(index)].IconUrl;
  if (!platform::Get().Dev().Online() || url.empty()) {
    // Reported as a failed download, so the chain moves on to the next icon instead of stopping
    // here.
    IconArrived(index, forced, platform::HttpResult{false, 0, {}, "no connection or no icon address"});
    return;
  }
  Log("Path is " + url);
  engine::CRef<SelfCrossPromotionHandler> self(this);
  // Captured so that the answer can be matched with the list it was requested for; an index alone
  // could mean a different app after an update.
  const int version = currentDesc->Version;
  platform::Get().Web().Get(url, [self, index, forced, version](const platform::HttpResult& result) {
    SelfCrossPromotionHandler* handler = self.get();
    // Gone with its scene, or a newer descriptor took over meanwhile: the answer is dropped.
    if (!handler || !handler->currentDesc || handler->currentDesc->Version != version) return;
    handler->IconArrived(index, forced, result);
  });
}

void SelfCrossPromotionHandler::IconArrived(int index, bool forced, const platform::HttpResult& result) {
  platform::Files& files = platform::Get().Storage();
  const std::string name = IconFileName(index);
  // A completed download must still pass the PNG check before it is written, so an error page sent
  // as a picture is not stored.
  std::string problem = result.ok ? CheckPng(result.body) : result.error;
  if (problem.empty() && !files.Write(name, result.body)) problem = "could not store " + name;
  if (!problem.empty()) {
    Log("SelfCrossPromo: " + problem);
    Log("SelfCrossPromo: Failded to load image");
    // A new list's app must never show the icon of the app that stood there before.
    if (forced) files.Delete(name);
  }
  // Goes on after success and failure alike, so one missing icon does not hold back the other
  // apps.
  NextIcon(index + 1, forced);
}

void SelfCrossPromotionHandler::updateMoreAppsPage(bool forced) {
  if (!SplashLoadCrossPromotion) {
    // Only apps whose icon is here and whole may be promoted: an icon never shows with
    // another app's store link.
    platform::Files& files = platform::Get().Storage();
    std::vector<int> ready;
    for (int i = 0; i < currentDesc->AppsCount; ++i) {
      // Files are read and checked again here, because icons from earlier runs were skipped by
      // `NextIcon` on their existence alone.
      const auto bytes = files.Read(IconFileName(i));
      if (bytes && CheckPng(*bytes).empty()) ready.push_back(i);
    }
    if (ready.empty()) {
      Log("SelfCrossPromo: no app with an icon to promote");
    } else {
      // `ready` holds app indexes, so the draw is a position in it: with apps 0 and 2 ready,
      // position 1 gives app 2. This relies on `RandomRange` leaving out its upper bound.
      randomNumberofApps = ready[static_cast<size_t>(engine::RandomRange(0, static_cast<int>(ready.size())))];
      id = currentDesc->Items[static_cast<size_t>(randomNumberofApps)].Id;
      if (engine::GameObject* picture = PromoImage.get()) {
        picture->SetActive(true);
        if (picture->image) picture->image->picture = IconFileName(randomNumberofApps);
      }
      engine::CRef<SelfCrossPromotionHandler> self(this);
      for (engine::GameObject* button : {PlayBtn.get(), OkBtn.get()}) {
        if (!button || !button->button) continue;
        // The page can be updated twice in one scene, first from the stored list and then from a
        // newer one. Without this, a click would open the store page twice.
        button->button->RemoveAllListeners();
        // The listener reads `id` when clicked, so it follows the latest pick.
        button->button->AddListener([self] {
          if (SelfCrossPromotionHandler* handler = self.get()) handler->OpenStorePage();
        });
      }
    }
  }
  // A stored descriptor is compared with the server's once per run.
  if (!forced && !updatesChecked) checkForUpdates();
}

void SelfCrossPromotionHandler::OpenStorePage() {
  // `id` is set together with the picture, so until an app is picked there may be no page to open.
  if (id.empty()) return;
  platform::Get().Sys().OpenUrl(StorePageLink(id));
}

DINER_REGISTER(SelfCrossPromotionHandler, "SelfCrossPromotionHandler") {
  using H = SelfCrossPromotionHandler;
  r.Field("SplashLoadCrossPromotion", &H::SplashLoadCrossPromotion)
      .Field("logOn", &H::logOn)
      .Field("configFileUrl", &H::configFileUrl)
      .Field("PromoImage", &H::PromoImage)
      .Field("PlayBtn", &H::PlayBtn)
      .Field("OkBtn", &H::OkBtn)
      .Field("PromoWindow", &H::PromoWindow)
      .Field("randomNumberofApps", &H::randomNumberofApps)
      .Field("id", &H::id)
      .Method("OpenStorePage", &H::OpenStorePage)
      .Static("updatesChecked", &H::updatesChecked);
}
