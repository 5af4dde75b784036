/*
 * Pictures are coded to Theora as they arrive, and the resulting Ogg pages are kept in memory,
 * each with a time. Finish codes the sound as an Ogg file of its own, takes that apart into pages,
 * sorts both sets by time and joins them. State carries the encoder, the stream and the frame
 * count between calls; the count gives the pages their times. The calls go constructor, AddFrame
 * for each picture, then Finish once.
 */
#include "video/VideoEncoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <theora/theoraenc.h>

#include "music/audio/Vorbis.h"

namespace zarvo {
namespace {

// Another than the sound's.
constexpr int kPictureSerial = 2;
// Ogg wants the first page of every stream, then the other headers, then the rest in the order of time.
constexpr double kOpening = -2;
constexpr double kHeader = -1;

struct Page {
  double seconds;
  std::string bytes;
};

// Copies the bytes, because the page points into libogg's own buffers, which later calls reuse. A
// stream's first page gets kOpening whatever time is passed.
Page PageAt(double seconds, const ogg_page& page) {
  std::string bytes(page.header, page.header + page.header_len);
  return {ogg_page_bos(&page) ? kOpening : seconds, bytes.append(page.body, page.body + page.body_len)};
}

void AddSoundPages(const std::string& file, std::vector<Page>& pages) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  file.copy(ogg_sync_buffer(&sync, std::ssize(file)), file.size());
  ogg_sync_wrote(&sync, std::ssize(file));
  double seconds = kHeader;
  for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
    // In Vorbis the position counts samples up to the page's end. It is 0 on header pages and -1
    // where no packet ends; both keep the time before, so the headers stay at kHeader.
    if (ogg_page_granulepos(&page) > 0)
      seconds = static_cast<double>(ogg_page_granulepos(&page)) / music::kRate;
    pages.push_back(PageAt(seconds, page));
  }
  ogg_sync_clear(&sync);
}

// Theora codes whole blocks of 16 pixels.
int Padded(int side) { return (side + 15) / 16 * 16; }

// To Rec. 601 in studio range and 4:2:0. The padding repeats the picture's edge.
void ToPlanes(const VideoFormat& format, std::span<const std::uint8_t> pixels, const th_img_plane* planes) {
  const bool texture = format.pixels == VideoFormat::Pixels::RgbaBottomUp;
  for (int y = 0; y < planes[1].height; ++y) {
    for (int x = 0; x < planes[1].width; ++x) {
      int blue = 0, red = 0;
      // Each colour sample covers a square of four pixels: corners 0 to 3 step right, then down.
      // Padding to 16 keeps the sides even, so the squares cover the whole brightness plane.
      for (int corner = 0; corner < 4; ++corner) {
        const int column = 2 * x + corner % 2, row = 2 * y + corner / 2;
        const int top = std::min(row, format.height - 1);
        const int index =
            (texture ? format.height - 1 - top : top) * format.width + std::min(column, format.width - 1);
        const std::uint8_t* rgb = &pixels[index * (texture ? 4 : 3)];
        // Weights in 256ths: white gives 16 + 219 = 235 and black gives 16.
        planes[0].data[row * planes[0].stride + column] =
            16 + ((66 * rgb[0] + 129 * rgb[1] + 25 * rgb[2] + 128) >> 8);
        blue += -38 * rgb[0] - 74 * rgb[1] + 112 * rgb[2];
        red += 112 * rgb[0] - 94 * rgb[1] - 18 * rgb[2];
      }
      // The sum holds four pixels in 256ths, hence the shift by 10, with 512 to round. The weights
      // add up to 0, so any grey gives 128.
      planes[1].data[y * planes[1].stride + x] = 128 + ((blue + 512) >> 10);
      planes[2].data[y * planes[2].stride + x] = 128 + ((red + 512) >> 10);
    }
  }
}

}  // namespace

struct VideoEncoder::State {
  // Runs as well when the VideoEncoder constructor throws, with a null encoder and a zeroed
  // stream; both calls accept these.
  ~State() {
    th_encode_free(encoder);
    ogg_stream_clear(&stream);
  }

  void TakePages(int (*take)(ogg_stream_state*, ogg_page*)) {
    // The end of the latest frame: 45 frames at 30 a second give 1.5. Before the first frame the
    // pages are headers.
    const double seconds = frames > 0 ? static_cast<double>(frames) / format.framesPerSecond : kHeader;
    for (ogg_page page; take(&stream, &page);) pages.push_back(PageAt(seconds, page));
  }

  // A frame's packet is taken only when it is known whether another follows.
  void TakeFrame(bool isLast) {
    for (ogg_packet packet; th_encode_packetout(encoder, isLast, &packet) > 0;) {
      // Other players find a key frame only when it has its page to itself.
      const bool isKeyFrame = th_packet_iskeyframe(&packet) > 0;
      // The first flush closes the page of the frames before, the second closes the key frame's
      // own.
      if (isKeyFrame) TakePages(ogg_stream_flush);
      ogg_stream_packetin(&stream, &packet);
      if (isKeyFrame) TakePages(ogg_stream_flush);
    }
    // Pageout gives a page once enough has gathered; at the end flush forces out the rest.
    TakePages(isLast ? ogg_stream_flush : ogg_stream_pageout);
  }

  VideoFormat format;
  th_enc_ctx* encoder = nullptr;
  ogg_stream_state stream{};
  // Owns the memory that `planes` points into, so it must not be resized after the constructor.
  std::array<std::vector<unsigned char>, 3> planeBytes;
  th_ycbcr_buffer planes;
  int frames = 0;
  std::vector<Page> pages;
};

VideoEncoder::VideoEncoder(VideoFormat format) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.format = format;
  th_info info;
  th_info_init(&info);
  // Theora codes the padded frame and shows the picture's part: 640 by 360 is coded as 640 by 368,
  // with colour planes of 320 by 184.
  info.frame_width = Padded(format.width);
  info.frame_height = Padded(format.height);
  info.pic_width = format.width;
  info.pic_height = format.height;
  info.fps_numerator = format.framesPerSecond;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = format.quality;
  if (std::min({format.width, format.height, format.framesPerSecond}) > 0)
    state.encoder = th_encode_alloc(&info);
  if (!state.encoder) throw std::invalid_argument("Theora cannot encode this format");

  for (int i = 0; i < 3; ++i) {
    const int width = Padded(format.width) / (i == 0 ? 1 : 2),
              height = Padded(format.height) / (i == 0 ? 1 : 2);
    state.planeBytes[i].resize(static_cast<std::size_t>(width) * height);
    state.planes[i] = {width, height, width, state.planeBytes[i].data()};
  }

  ogg_stream_init(&state.stream, kPictureSerial);
  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet header; th_encode_flushheader(state.encoder, &comment, &header) > 0;) {
    ogg_stream_packetin(&state.stream, &header);
  }
  th_comment_clear(&comment);
  // Flush puts the first header on a page by itself, as Ogg demands, and the others after it.
  state.TakePages(ogg_stream_flush);
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(std::span<const std::uint8_t> pixels) {
  State& state = *state_;
  const int channels = state.format.pixels == VideoFormat::Pixels::RgbaBottomUp ? 4 : 3;
  if (std::ssize(pixels) != state.format.width * state.format.height * channels) {
    throw std::invalid_argument("the frame is not of the film's size");
  }
  // Now the frame before is known not to be the last, so its packet can be taken. This must come
  // before the encoder gets the new picture.
  if (state.frames > 0) state.TakeFrame(/*isLast=*/false);
  ToPlanes(state.format, pixels, state.planes);
  if (th_encode_ycbcr_in(state.encoder, state.planes) != 0)
    throw std::invalid_argument("the film is finished");
  ++state.frames;
}

std::string VideoEncoder::Finish(music::Stereo sound) && {
  State& state = *state_;
  if (state.frames == 0) throw std::invalid_argument("a film needs a frame");
  state.TakeFrame(/*isLast=*/true);

  const std::size_t length = music::Frames(static_cast<double>(state.frames) / state.format.framesPerSecond);
  sound.left.resize(length);
  sound.right.resize(length);
  AddSoundPages(music::EncodeVorbis(sound), state.pages);

  // The sort has to be stable: pages of one stream often share a time and must keep their order.
  // On a tie, pictures come before sound.
  std::ranges::stable_sort(state.pages, {}, &Page::seconds);
  std::string file;
  for (const Page& page : state.pages) file += page.bytes;
  return file;
}

}  // namespace zarvo
