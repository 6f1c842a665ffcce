// Build tool: decodes the icon's PNG files as the program would and writes their pixels as a
// C++ source file, so that the program need not decode them when it starts.
// Usage: icon_pixels OUTPUT.cpp PICTURE.png...
#include <QImage>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUTPUT.cpp PICTURE.png...\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Made by icon_pixels from the icon's PNG files; do not edit.\n");
    std::fprintf(out, "#include \"iconpixels.h\"\n\nnamespace {\n");
    std::string sizes;
    for (int i = 2; i < argc; ++i) {
        // What the window system has always been given: the picture as a pixmap holds it
        // (premultiplied), converted back to straight ARGB.
        const QImage picture = QImage(QString::fromLocal8Bit(argv[i]))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   .convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull()) {
            std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[i]);
            std::fclose(out);
            std::remove(argv[1]);
            return 1;
        }
        std::fprintf(out, "// %s\nconst std::uint32_t pixels%d[] = {", argv[i], i - 2);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                std::fprintf(out, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", row[x]);
            }
        }
        std::fprintf(out, "\n};\n");
        sizes += "    {" + std::to_string(picture.width()) + ", " +
                 std::to_string(picture.height()) + ", pixels" + std::to_string(i - 2) + "},\n";
    }
    std::fprintf(out, "\nconst IconPixels sizes[] = {\n%s};\n\n}  // namespace\n\n", sizes.c_str());
    std::fprintf(out, "const std::span<const IconPixels> ApplicationIconPixels{sizes};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
