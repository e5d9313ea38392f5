#include "platform/ui/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/OutsideFile.h"

namespace platform {
namespace {

// The faces of the fonts-dejavu-core package.
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// The faces, opened once at each size for the whole program: texts change often (a score, a frame rate) but
/// come in few sizes, and resizing one face would throw away its glyph cache at every change of size.
class FontFaces {
 public:
  static FontFaces& Get() {
    static FontFaces faces;
    return faces;
  }

  /// The face at `pixelSize`, or nullptr when it cannot be opened.
  TTF_Font* Face(bool bold, int pixelSize) {
    const auto key = std::make_pair(bold, pixelSize);
    if (const auto found = faces_.find(key); found != faces_.end()) return found->second.get();
    const char* file = bold ? kBoldFont : kRegularFont;
    if (!ready_ || unreadable_.contains(file)) return nullptr;
    const std::string* bytes = FontFile(file);
    FacePointer face(
        bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize)
              : nullptr,
        TTF_CloseFont);
    if (!face) {
      unreadable_.insert(file);
      if (bytes) Log::Error(std::string("Text: cannot open the font ") + file + " (" + TTF_GetError() + ")");
      return nullptr;
    }
    if (faces_.size() >= kMostFaces) faces_.clear();  // a window dragged through many sizes
    return faces_.emplace(key, std::move(face)).first->second.get();
  }

 private:
  using FacePointer = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;
  static constexpr std::size_t kMostFaces = 32;
  /// Far past any font of the system's (DejaVu Sans is under a megabyte).
  static constexpr std::uintmax_t kMaxFontBytes = 32 * 1024 * 1024;

  /// The bytes of a font file, read once as an outside file and kept for the faces that read glyphs from them; nothing
  /// (reported) when it cannot be read.
  const std::string* FontFile(const char* file) {
    if (const auto found = fontFiles_.find(file); found != fontFiles_.end()) return &found->second;
    std::string error;
    std::optional<std::string> bytes = ReadOutsideFile(file, {.maxBytes = kMaxFontBytes, .holder = "a font"}, error);
    if (!bytes) {
      Log::Error(std::string("Text: cannot open the font ") + file + ": " + error);
      return nullptr;
    }
    return &fontFiles_.emplace(file, std::move(*bytes)).first->second;
  }

  FontFaces() : ready_(TTF_Init() == 0) {
    if (!ready_) Log::Error(std::string("Text: SDL_ttf cannot start (") + TTF_GetError() + ")");
  }
  ~FontFaces() {
    faces_.clear();
    if (ready_) TTF_Quit();
  }

  bool ready_;
  std::map<std::string, std::string> fontFiles_;       // before the faces, which read from them
  std::map<std::pair<bool, int>, FacePointer> faces_;  // by bold and pixel size
  std::set<std::string> unreadable_;
};

int WrapAlignment(LineAlign align) {
  switch (align) {
    case LineAlign::kCenter:
      return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::kRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case LineAlign::kLeft:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

bool FitsOnOneLine(TTF_Font& face, const std::string& text, int wrapWidth) {
  int width = 0;
  int height = 0;
  return text.find('\n') == std::string::npos && TTF_SizeUTF8(&face, text.c_str(), &width, &height) == 0 &&
         (wrapWidth <= 0 || width <= wrapWidth);
}

std::shared_ptr<PixelImage> CopyPixels(SDL_Surface& glyphs) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  auto image = std::make_shared<PixelImage>();
  image->width = rgba->w;
  image->height = rgba->h;
  image->rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(image->rgba.data() + row * rowBytes, static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                rowBytes);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

std::shared_ptr<const PixelImage> RenderText(const std::string& text, const TextStyle& style) {
  static std::uint64_t lastVersion = 0;
  if (text.empty() || style.pixelSize <= 0) return nullptr;
  TTF_Font* face = FontFaces::Get().Face(style.bold, style.pixelSize);
  if (!face) return nullptr;
  SDL_Surface* glyphs = nullptr;
  if (FitsOnOneLine(*face, text, style.wrapWidth)) {
    glyphs = TTF_RenderUTF8_Blended(face, text.c_str(), kWhite);  // just as wide as the text
  } else {
    TTF_SetFontWrappedAlign(face, WrapAlignment(style.align));
    glyphs = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), kWhite, std::max(0, style.wrapWidth));
  }
  if (!glyphs) return nullptr;  // nothing to show, such as a text of blanks only
  std::shared_ptr<PixelImage> image = CopyPixels(*glyphs);
  SDL_FreeSurface(glyphs);
  if (image) image->version = ++lastVersion;  // unique across images, so a renderer never mistakes one for another
  return image;
}

}  // namespace platform
