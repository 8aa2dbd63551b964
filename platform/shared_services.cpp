// The helpers every platform's services share: a blank capture, ad lines, remote.json.
#include "platform/shared_services.h"

#include <fstream>
#include <sstream>

namespace platform {

Image BlankScreen(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // opaque black
  return image;
}

std::string AdLogLine(const Json& event) {
  const std::string placement = event.value("placement", "");
  return "ad " + event.value("network", "") + " " + event.value("ad_type", "") + " " +
         event.value("action", "") + (placement.empty() ? "" : " @" + placement);
}

void LoadRemoteFile(const std::string& path, RemoteValues& remote,
                    const std::function<void(const std::string&)>& log) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;  // no remote settings: every read takes its default
  std::stringstream text;
  text << in.rdbuf();
  const Json document = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if ((document.is_discarded() || !remote.PutAll(document)) && log)
    log("remote settings: " + path + " is not a JSON object; using the defaults");
}

}  // namespace platform
