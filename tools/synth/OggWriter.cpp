/*
 * Encodes a clip to Ogg Vorbis in memory and then writes it out in one go. WriteOgg feeds an
 * Encoder chunk by chunk; the encoder turns samples into blocks, blocks into packets and packets
 * into pages, which gather in a string. The headers go in at construction, and Finish must come
 * last and only once, since it ends the stream.
 */
#include "tools/synth/OggWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include <vorbis/vorbisenc.h>

namespace tumbra::synth {
namespace {

/// Short clips can afford the bits that keep attacks crisp and a loop's seam clean.
constexpr double kShortSeconds = 10;
constexpr float kShortQuality = 0.8F;
constexpr float kLongQuality = 0.4F;
// Feeding in pieces keeps the library's analysis buffer small. 2500 frames go in as 1024, 1024 and
// 452.
constexpr std::size_t kChunkFrames = 1024;
/// Usually random; fixed so that a clip that has not changed keeps its bytes.
constexpr int kStreamSerial = 1;

// Owns the library's four linked states. The analysis state points at `info_` and the block at
// `state_`, both inside this object, which is why it cannot be copied.
class Encoder {
public:
    Encoder(std::size_t channelCount, float quality) {
        vorbis_info_init(&info_);
        // This must succeed before the analysis state is set up, because that state is built from
        // the settings stored here.
        if (vorbis_encode_init_vbr(&info_, static_cast<long>(channelCount), kSampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
        WriteHeaders();
    }

    ~Encoder() {
        // Taken down in the reverse order of setup, so that nothing is cleared while another state
        // still depends on it.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // `count` must be above 0, because a count of 0 means the end of the stream. Every channel
    // must reach `first + count`; the samples are narrowed to float as they are copied.
    void Feed(const Channels& channels, std::size_t first, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&state_, static_cast<int>(count));
        for (const Signal& channel : channels) {
            std::copy_n(&channel[first], count, *buffers++);
        }
        Encode(static_cast<int>(count));
    }

    /// Ends the stream and gives the whole file.
    std::string Finish() {
        // Zero frames tells the library that the input is over, so it releases the blocks it was
        // holding back and marks the last packet.
        Encode(0);
        FlushPages();
        return bytes_;
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            // The stream copies each packet, so the comment can be cleared afterwards.
            ogg_stream_packetin(&stream_, &header);
        }
        vorbis_comment_clear(&comment);
        // The sound must begin on a page of its own.
        FlushPages();
    }

    void Encode(int frames) {
        vorbis_analysis_wrote(&state_, frames);
        // Blocks overlap, so one chunk may complete several of them or none; whatever is
        // incomplete waits in `state_` for the next call.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            // No packet is requested here because the bitrate stage below hands them out.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            // The page points into the stream's own storage and is valid only until the next call,
            // so its bytes are copied at once.
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

void WriteOgg(const std::filesystem::path& path, const Channels& channels) {
    const std::size_t frames = channels.front().size();
    // Built before the file is opened, so refused settings leave an existing file untouched.
    Encoder encoder(channels.size(), Seconds(frames) < kShortSeconds ? kShortQuality : kLongQuality);
    for (std::size_t first = 0; first < frames; first += kChunkFrames) {
        encoder.Feed(channels, first, std::min(kChunkFrames, frames - first));
    }
    std::ofstream file(path, std::ios::binary);
    file << encoder.Finish();
    // Closing flushes the last bytes, so a full disk may show up only now; the check has to come
    // after it.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tumbra::synth
