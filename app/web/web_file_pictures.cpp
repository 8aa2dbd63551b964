// PNG files of the data folder handed to the browser's decoder; the picture is drawn once decoded.
#include "app/web/web_file_pictures.h"

#include "app/web/canvas_calls.h"

namespace web {

WebFilePictures::~WebFilePictures() {
  for (auto& [name, id] : ids_)
    if (id) dc_picture_free(id);
}

WebFilePictures::Found WebFilePictures::Get(const std::string& name) {
  std::string bytes;
  if (files_.Changed(name, bytes)) {
    // The file is new, changed or gone: what was decoded before no longer stands for it.
    int& id = ids_[name];
    if (id) dc_picture_free(id);
    id = bytes.empty() ? 0
                       : dc_picture_decode(reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<int>(bytes.size()), drawing::PictureFiles::kMaxSide);
  }
  auto it = ids_.find(name);
  if (it == ids_.end() || !it->second) return {};
  int& id = it->second;
  switch (dc_picture_state(id)) {
    case 1:
      return {id, false};
    case 0:
      return {0, true};
    default:
      files_.Refuse(name, "broken PNG (the browser cannot decode it)");
      dc_picture_free(id);
      id = 0;
      return {};
  }
}

}  // namespace web
