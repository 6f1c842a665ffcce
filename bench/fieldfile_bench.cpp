// Opening field files at the size limit: the most a read can cost before it gives up.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fieldfile.h"

namespace {

// A file of `size` bytes in a temporary folder, removed with it.
class TemporaryFile {
  public:
    TemporaryFile(const std::string& bytes, off_t size) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fieldfile_bench.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
        path_ = folder_ + "/f.fld";
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ftruncate(fd, size) != 0 ||
            write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || close(fd) != 0) {
            std::abort();
        }
    }
    ~TemporaryFile() { std::filesystem::remove_all(folder_); }
    const std::string& path() const { return path_; }

  private:
    std::string folder_, path_;
};

// Reads the file, which must fail with `expected`.
void ReadExpectingError(benchmark::State& state, const std::string& path, int32_t expected) {
    for (auto _ : state) {
        try {
            ReadFieldFile(path);
            state.SkipWithError("the file was accepted");
            return;
        } catch (const FieldFileError& e) {
            if (e.code() != expected) {
                state.SkipWithError(e.what());
                return;
            }
        }
    }
}

// The largest file that is read to its end: 16 MiB of blanks, all of which are skipped
// in search of the width.
void BM_Read16MiBOfBlanks(benchmark::State& state) {
    const TemporaryFile file(std::string(MaxFieldFileSize, ' '), off_t(MaxFieldFileSize));
    ReadExpectingError(state, file.path(), IoInvalidNumericInput);
    state.SetBytesProcessed(state.iterations() * int64_t(MaxFieldFileSize));
}
BENCHMARK(BM_Read16MiBOfBlanks)->Unit(benchmark::kMillisecond);

// A field followed by 2 GiB of zero bytes, refused from its size without reading it.
void BM_Refuse2GiBFile(benchmark::State& state) {
    const TemporaryFile file("50 50\r\n", off_t{1} << 31);
    ReadExpectingError(state, file.path(), IoFileTooLarge);
}
BENCHMARK(BM_Refuse2GiBFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
