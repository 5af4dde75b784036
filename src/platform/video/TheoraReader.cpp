/*
 * Decodes the Theora packets of a clip into RGBA pictures. The constructor feeds the header
 * packets to the library and allocates a decoder; Read then advances that decoder to the wanted
 * frame and converts its planes. `nextPacket` links one read to the next: it is the packet to
 * decode next, and it only moves forwards.
 */
#include "platform/video/TheoraReader.h"

#include <algorithm>

#include <theora/theoradec.h>

#include "platform/base/Error.h"
#include "platform/video/VideoClip.h"

namespace zarvo {
namespace {

constexpr int kHeaderCount = 3;
constexpr unsigned kLargestSide = 4096;

ogg_packet PacketAt(const VideoClip& clip, int index) {
  const std::string& bytes = clip.Packets()[index];
  // The library only reads these bytes.
  return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
          .bytes = std::ssize(bytes),
          .b_o_s = index == 0,
          .granulepos = -1,
          .packetno = index};
}

std::uint8_t Channel(int times256) {
  // Adding 128 rounds to the nearest value, and the clamp is needed because the sums can leave 0
  // to 255.
  return static_cast<std::uint8_t>(std::clamp((times256 + 128) >> 8, 0, 255));
}

// From Rec. 601 in studio range.
void ToRgba(const th_info& info, const th_img_plane* planes, std::uint8_t* rgba) {
  // Signed, because an unsigned y could never fall below a `pic_y` of 0. Rows are written from the
  // last to the first.
  for (int y = static_cast<int>(info.pic_y + info.pic_height) - 1; y >= static_cast<int>(info.pic_y); --y) {
    const unsigned char* lumas = planes[0].data + y * planes[0].stride;
    const unsigned char* blues = planes[1].data + y / 2 * planes[1].stride;
    const unsigned char* reds = planes[2].data + y / 2 * planes[2].stride;
    for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x) {
      // Colour coordinates are halved because in 4:2:0 one sample serves 2 x 2 pixels. Without
      // colour, luma 16 gives 0, and 235 gives 298 * 219 = 65262, which Channel turns into 255.
      const int luma = 298 * (lumas[x] - 16), blue = blues[x / 2] - 128, red = reds[x / 2] - 128;
      *rgba++ = Channel(luma + 409 * red);
      *rgba++ = Channel(luma - 100 * blue - 208 * red);
      *rgba++ = Channel(luma + 516 * blue);
      *rgba++ = 255;
    }
  }
}

}  // namespace

struct TheoraReader::State {
  explicit State(const VideoClip& clip) : clip(clip) {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~State() {
    // Both free functions accept null, so this also serves when the constructor throws before
    // there is a decoder.
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  // Not owned: the clip must outlive the reader.
  const VideoClip& clip;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  int nextPacket = kHeaderCount;
};

TheoraReader::TheoraReader(const VideoClip& clip) : state_(std::make_unique<State>(clip)) {
  th_info& info = state_->info;
  // Having at least one frame implies that the header packets exist, so the loop stays within the
  // clip.
  bool usable = FrameCount() > 0;
  for (int i = 0; usable && i < kHeaderCount; ++i) {
    ogg_packet header = PacketAt(clip, i);
    usable = th_decode_headerin(&info, &state_->comment, &state_->setup, &header) > 0;
  }
  usable = usable && info.pixel_fmt == TH_PF_420 && info.pic_width > 0 && info.pic_height > 0 &&
           info.frame_width <= kLargestSide && info.frame_height <= kLargestSide;
  if (usable) state_->decoder = th_decode_alloc(&info, state_->setup);
  if (!state_->decoder) throw ContentError(clip.FileName(), "has no Theora picture in 4:2:0");
}

TheoraReader::~TheoraReader() = default;

int TheoraReader::Width() const { return static_cast<int>(state_->info.pic_width); }

int TheoraReader::Height() const { return static_cast<int>(state_->info.pic_height); }

double TheoraReader::FramesPerSecond() const {
  return static_cast<double>(state_->info.fps_numerator) / state_->info.fps_denominator;
}

int TheoraReader::FrameCount() const {
  return static_cast<int>(state_->clip.Packets().size()) - kHeaderCount;
}

void TheoraReader::Read(int frame, std::uint8_t* rgba) {
  State& state = *state_;
  const int last = kHeaderCount + frame;
  // Looks back from the wanted packet for the latest keyframe, to skip what lies before it. With
  // packet 10 next and frame 40 wanted, a keyframe at packet 35 leaves only 35 to 43 to decode;
  // without one, decoding goes on from 10.
  for (int index = last; index > state.nextPacket; --index) {
    if (ogg_packet packet = PacketAt(state.clip, index); th_packet_iskeyframe(&packet) > 0)
      state.nextPacket = index;
  }

  // Frames between keyframes build on earlier ones, so each packet from here on must be decoded.
  // Asking for the same frame again decodes nothing.
  for (; state.nextPacket <= last; ++state.nextPacket) {
    const ogg_packet packet = PacketAt(state.clip, state.nextPacket);
    if (th_decode_packetin(state.decoder, &packet, nullptr) < 0) {
      throw ContentError(state.clip.FileName(),
                         fmt::format("frame {} is damaged", state.nextPacket - kHeaderCount));
    }
  }
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(state.decoder, planes);
  ToRgba(state.info, planes, rgba);
}

}  // namespace zarvo
