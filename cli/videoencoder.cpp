extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "videoencoder.h"

#include <cerrno>
#include <map>
#include <new>

namespace {

// FFmpeg's errors that stand for an errno are the file's; any other is the encoder's.
struct Failure {
    int result;
};

[[noreturn]] void Fail(int error) {
    if (error < 0 && error > -4096 && AVERROR(-error) == error) {
        throw Failure{-error};
    }
    throw Failure{RipplewalkVideoNotMade};
}

void Check(int result) {
    if (result < 0) {
        Fail(result);
    }
}

// An H.264 video in an MP4 file, as browsers and slide programs play it: 4:2:0 colour, the
// index at the front. Time is counted in milliseconds and each frame stays up for its delay,
// so the frame rate follows the delays rather than repeating frames to a fixed one.
class Video {
  public:
    Video(const char* path, int width, int height) : width_(width), height_(height) {
        try {
            open(path);
        } catch (...) {
            release();
            throw;
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { release(); }

    void add(const uint8_t* pixels, int stride, int32_t delay) {
        Check(av_frame_make_writable(frame_));
        const uint8_t* source[] = {pixels};
        const int strides[] = {stride};
        sws_scale(scaler_, source, strides, 0, height_, frame_->data, frame_->linesize);
        frame_->pts = elapsed_;
        durations_[elapsed_] = delay;
        elapsed_ += delay;
        Check(avcodec_send_frame(encoder_, frame_));
        drain();
    }

    void finish() {
        Check(avcodec_send_frame(encoder_, nullptr));
        drain();
        Check(av_write_trailer(format_));
        Check(avio_closep(&format_->pb));
    }

  private:
    void open(const char* path) {
        // The program prints its own messages only.
        av_log_set_level(AV_LOG_QUIET);
        Check(avformat_alloc_output_context2(&format_, nullptr, "mp4", path));
        // Debian's libavcodec has x264; any other H.264 encoder will do where it has not.
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        if (codec == nullptr) {
            codec = avcodec_find_encoder(AV_CODEC_ID_H264);
        }
        if (codec == nullptr) {
            Fail(AVERROR_ENCODER_NOT_FOUND);
        }
        stream_ = avformat_new_stream(format_, nullptr);
        encoder_ = avcodec_alloc_context3(codec);
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (stream_ == nullptr || encoder_ == nullptr || frame_ == nullptr || packet_ == nullptr) {
            Fail(AVERROR(ENOMEM));
        }
        encoder_->width = width_;
        encoder_->height = height_;
        encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder_->time_base = AVRational{1, 1000};
        encoder_->max_b_frames = 0;
        // x264 would take a thread and the frames it holds for every core or so; a few keep
        // it fast enough, and the memory it needs small.
        encoder_->thread_count = 4;
        // A key frame at least every 50 frames, for a player's seek bar.
        encoder_->gop_size = 50;
        encoder_->color_range = AVCOL_RANGE_MPEG;
        encoder_->colorspace = AVCOL_SPC_BT709;
        encoder_->color_primaries = AVCOL_PRI_BT709;
        encoder_->color_trc = AVCOL_TRC_BT709;
        if ((format_->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
            encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        // Flat fills and thin lines: few bits keep them sharp at a high quality.
        av_opt_set(encoder_->priv_data, "preset", "fast", 0);
        av_opt_set(encoder_->priv_data, "tune", "animation", 0);
        av_opt_set(encoder_->priv_data, "crf", "16", 0);
        av_opt_set(encoder_->priv_data, "profile", "high", 0);
        Check(avcodec_open2(encoder_, codec, nullptr));
        Check(avcodec_parameters_from_context(stream_->codecpar, encoder_));
        stream_->time_base = encoder_->time_base;

        frame_->format = AV_PIX_FMT_YUV420P;
        frame_->width = width_;
        frame_->height = height_;
        frame_->color_range = AVCOL_RANGE_MPEG;
        frame_->colorspace = AVCOL_SPC_BT709;
        Check(av_frame_get_buffer(frame_, 0));
        scaler_ = sws_getContext(width_, height_, AV_PIX_FMT_BGRA, width_, height_,
                                 AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (scaler_ == nullptr) {
            Fail(AVERROR(ENOMEM));
        }
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(scaler_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);

        Check(avio_open(&format_->pb, path, AVIO_FLAG_WRITE));
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "+faststart", 0);
        const int header = avformat_write_header(format_, &options);
        av_dict_free(&options);
        Check(header);
    }

    void release() {
        sws_freeContext(scaler_);
        scaler_ = nullptr;
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&encoder_);
        if (format_ != nullptr) {
            avio_closep(&format_->pb);
            avformat_free_context(format_);
            format_ = nullptr;
        }
    }

    // Writes the packets the encoder has ready, each lasting its frame's delay.
    void drain() {
        for (;;) {
            const int received = avcodec_receive_packet(encoder_, packet_);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return;
            }
            Check(received);
            const auto known = durations_.find(packet_->pts);
            if (known != durations_.end()) {
                packet_->duration = known->second;
                durations_.erase(known);
            }
            av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            Check(av_interleaved_write_frame(format_, packet_));
            if (format_->pb != nullptr && format_->pb->error < 0) {
                Fail(format_->pb->error);
            }
        }
    }

    int width_;
    int height_;
    AVFormatContext* format_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* encoder_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int64_t elapsed_ = 0;
    // The delay of each frame still inside the encoder, by its time.
    std::map<int64_t, int32_t> durations_;
};

// Runs `call`, turning what it raises into a result, so that nothing is thrown past the
// module's edge.
template <typename Call>
int Guarded(Call call) {
    try {
        call();
        return 0;
    } catch (const Failure& failure) {
        return failure.result;
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

}  // namespace

struct RipplewalkVideo {
    Video video;
};

extern "C" {

// The module's entry points, found by name.
__attribute__((visibility("default"))) RipplewalkVideo* ripplewalk_video_open(const char* path,
                                                                              int width, int height,
                                                                              int* result) {
    RipplewalkVideo* opened = nullptr;
    *result = Guarded([&] { opened = new RipplewalkVideo{Video(path, width, height)}; });
    return opened;
}

__attribute__((visibility("default"))) int ripplewalk_video_add(RipplewalkVideo* video,
                                                                const uint8_t* pixels, int stride,
                                                                int32_t delay) {
    return Guarded([&] { video->video.add(pixels, stride, delay); });
}

__attribute__((visibility("default"))) int ripplewalk_video_finish(RipplewalkVideo* video) {
    return Guarded([&] { video->video.finish(); });
}

__attribute__((visibility("default"))) void ripplewalk_video_close(RipplewalkVideo* video) {
    delete video;
}

}  // extern "C"
