/*
 * Opens a font file once and lets two libraries read the same bytes: HarfBuzz turns a run of
 * characters into placed glyphs, and FreeType turns one glyph into a distance field. The glyph
 * numbers that Shape returns are those that Render takes. Whatever needs the file goes through
 * Open, which fills a mutable member on first use, so even const methods change shared state.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include "platform/engine/Log.h"

namespace zarvo {

namespace fonts {

struct Release {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
  void operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
};

}  // namespace fonts

// The order of the members matters. They are destroyed from the last to the first, so FreeType's
// library, and its face with it, goes before the bytes that the face still reads.
struct FontFace::Opened {
  template <class T>
  using Owned = std::unique_ptr<T, fonts::Release>;

  std::uint64_t id = 0;
  float unitsPerEm = 1;
  Owned<hb_blob_t> bytes;
  Owned<hb_font_t> font;
  Owned<hb_buffer_t> buffer{hb_buffer_create()};
  Owned<FT_LibraryRec_> library;
  FT_Face outlines = nullptr;  // owned by `library`; null for a damaged file
  std::vector<FaceGlyph> shaped;
};

FontFace::FontFace() = default;

FontFace::FontFace(FontFace&&) noexcept = default;

FontFace::~FontFace() = default;

std::uint64_t FontFace::Id() const { return Open().id; }

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Open().font.get(), character, &glyph);
}

std::span<const FaceGlyph> FontFace::Shape(std::span<const char32_t> run) const {
  Opened& face = Open();
  hb_buffer_t* buffer = face.buffer.get();
  // Clearing keeps the buffer's memory but forgets its content type, language and direction, so
  // these are set again for each run.
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index is passed as the cluster and comes back as FaceGlyph::character. A ligature of
  // characters 2 and 3 reports 2.
  for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer, run[i], i);
  // Without a language of its own the shaper would ask the C locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Fills in only what is still unset, here the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.font.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  face.shaped.clear();
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph number, no longer a character. Positions are in
    // font units: 512 of 1024 per em becomes 0.5.
    face.shaped.push_back({.id = glyphs[i].codepoint,
                           .character = glyphs[i].cluster,
                           .advance = static_cast<float>(places[i].x_advance) / face.unitsPerEm,
                           .offset = Vec2(places[i].x_offset, places[i].y_offset) / face.unitsPerEm});
  }
  return face.shaped;
}

GlyphField FontFace::Render(std::uint32_t glyph, int pixelsPerEm) const {
  const Opened& face = Open();
  if (!face.outlines) return {};

  // The field is measured from a coverage bitmap: much faster than from the curves, and right for
  // glyphs whose contours overlap.
  const auto spread = static_cast<FT_Int>(std::lround(kSpread * static_cast<float>(pixelsPerEm)));
  // At 48 pixels per em the spread is 8 pixels. The setting belongs to the library, and each
  // opened face has its own.
  FT_Property_Set(face.library.get(), "bsdf", "spread", &spread);
  FT_GlyphSlot slot = face.outlines->glyph;
  // FreeType returns non-zero on failure. The coverage bitmap must be in the slot before the
  // second rendering, which then converts that bitmap. A glyph without ink leaves before it.
  if (FT_Set_Pixel_Sizes(face.outlines, 0, pixelsPerEm) ||
      FT_Load_Glyph(face.outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) ||
      slot->bitmap.width == 0 || slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
    return {};
  }

  // Read after the conversion, so the size and the corner include the margin that the spread adds.
  GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
                   slot->bitmap_left, slot->bitmap_top};
  for (std::ptrdiff_t row = 0; row < field.height; ++row) {
    // A row in memory may be longer than the glyph is wide, so the rows are copied one by one
    // without padding.
    const unsigned char* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
    field.distances.insert(field.distances.end(), first, first + field.width);
  }
  return field;
}

void FontFace::Describe(Fields& fields) {
  fields.Required("file", file_);
  fields("index", index_);
  fields("slant", slant_);
}

FontFace::Opened& FontFace::Open() const {
  if (opened_) return *opened_;
  opened_ = std::make_unique<Opened>();
  Opened& face = *opened_;
  // Slant is left out, so faces that differ only in slant share an id.
  face.id = StringHash()(file_) + static_cast<std::uint64_t>(index_);
  face.bytes.reset(hb_blob_create_from_file(Resources::Locate("Resources/" + file_).c_str()));
  // Dropped at the end of this method; the HarfBuzz font keeps its own reference.
  const Opened::Owned<hb_face_t> tables(hb_face_create(face.bytes.get(), index_));
  face.unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
  face.font.reset(hb_font_create(tables.get()));

  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  face.library.reset(library);
  unsigned size = 0;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(face.bytes.get(), &size));
  // A missing file gives a blob of size 0. As `opened_` is already set, the error is logged once,
  // and from then on Render returns empty fields.
  if (size == 0 || FT_New_Memory_Face(library, bytes, size, index_, &face.outlines)) {
    face.outlines = nullptr;
    Log::Error("{}: this font file is missing or damaged", file_);
  }
  return face;
}

}  // namespace zarvo
