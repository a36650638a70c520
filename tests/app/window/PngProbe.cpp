// png_probe: checks a screenshot for what must be on it.
//
//   png_probe FILE WIDTHxHEIGHT CHECK...
//   CHECK is  x,y=r,g,b~tolerance   the pixel (origin top left) within tolerance per channel
//         or  x0,y0-x1,y1:r,g,b~tolerance>=N   at least N pixels of that colour in the box
//         or  x0,y0-x1,y1:r,g,b~tolerance<=N   at most N of them
//         or  colours>=N            at least N distinct colours (the picture is not blank)
// Prints every failed check with what was found; exit code 0 only when all pass.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Pixels are packed row by row, three bytes each with no padding: in a picture 10 wide, pixel (2,
// 1) starts at byte (1 * 10 + 2) * 3 = 36. At checks no bounds, so callers do that first. The
// buffer comes from stb_image and main frees it.
struct Picture {
    int width = 0;
    int height = 0;
    unsigned char* rgb = nullptr;
    const unsigned char* At(int x, int y) const { return rgb + (y * width + x) * 3; }
};

// The tolerance is inclusive and holds for each channel alone: with 5, a red of 250 matches 255
// and 249 does not.
bool Near(const unsigned char* px, int r, int g, int b, int tolerance) {
    return std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance &&
           std::abs(px[2] - b) <= tolerance;
}

bool CheckPixel(const Picture& p, const std::string& check) {
    int x, y, r, g, b, tolerance;
    if (std::sscanf(check.c_str(), "%d,%d=%d,%d,%d~%d", &x, &y, &r, &g, &b, &tolerance) != 6) {
        std::fprintf(stderr, "png_probe: cannot read the check '%s'\n", check.c_str());
        return false;
    }
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) {
        std::fprintf(stderr, "%s: outside the %dx%d picture\n", check.c_str(), p.width, p.height);
        return false;
    }
    const unsigned char* px = p.At(x, y);
    const bool ok = Near(px, r, g, b, tolerance);
    if (!ok) {
        std::fprintf(stderr, "%s: found %d,%d,%d\n", check.c_str(), px[0], px[1], px[2]);
    }
    return ok;
}

// The right and bottom edges are exclusive, so 0,0-10,10 covers 100 pixels and x1 may equal the
// width.
bool CheckBox(const Picture& p, const std::string& check) {
    int x0, y0, x1, y1, r, g, b, tolerance, limit;
    char op[3] = {};
    // The scan takes at most two operator characters, leaving op's third byte for the terminator.
    // The comparison after it turns away forms such as "=<" or a lone ">".
    if (std::sscanf(check.c_str(), "%d,%d-%d,%d:%d,%d,%d~%d%2[<>=]%d", &x0, &y0, &x1, &y1, &r, &g,
                    &b, &tolerance, op, &limit) != 10 ||
        (std::string(op) != ">=" && std::string(op) != "<=") || x0 < 0 || y0 < 0 || x1 > p.width ||
        y1 > p.height) {
        std::fprintf(stderr, "png_probe: cannot read the check '%s'\n", check.c_str());
        return false;
    }
    int found = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            found += Near(p.At(x, y), r, g, b, tolerance) ? 1 : 0;
        }
    }
    // op is known to be ">=" or "<=" here, so its first character decides. A count equal to the
    // limit passes either way.
    if (op[0] == '>' ? found < limit : found > limit) {
        std::fprintf(stderr, "%s: found %d such pixels\n", check.c_str(), found);
        return false;
    }
    return true;
}

bool CheckColours(const Picture& p, const std::string& check) {
    // Skips the nine characters of "colours>=", which main has already matched.
    const long wanted = std::strtol(check.c_str() + 9, nullptr, 10);
    std::set<int> colours;
    for (int i = 0; i < p.width * p.height; ++i) {
        const unsigned char* px = p.rgb + i * 3;
        // Packs the channels into one number, so 1,2,3 becomes 0x010203 and different colours
        // never share a key.
        colours.insert((px[0] << 16) | (px[1] << 8) | px[2]);
    }
    if (static_cast<long>(colours.size()) < wanted) {
        std::fprintf(stderr, "%s: found %zu colours\n", check.c_str(), colours.size());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_probe FILE WIDTHxHEIGHT CHECK...\n");
        return 2;
    }
    Picture p;
    int channels = 0;
    // The last argument makes stb_image deliver three channels whatever the file holds, which At
    // and CheckColours rely on.
    p.rgb = stbi_load(argv[1], &p.width, &p.height, &channels, 3);
    if (!p.rgb) {
        std::fprintf(stderr, "png_probe: cannot read '%s': %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    bool ok = true;
    int w = 0;
    int h = 0;
    // A wrong size fails the run but does not end it, so the checks below still report.
    if (std::sscanf(argv[2], "%dx%d", &w, &h) != 2 || w != p.width || h != p.height) {
        std::fprintf(stderr, "size: expected %s, found %dx%d\n", argv[2], p.width, p.height);
        ok = false;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string check = argv[i];
        // The prefix is tested first, then a '-' marks a box. Anything else goes to CheckPixel,
        // which refuses text it cannot read.
        const bool passed = check.rfind("colours>=", 0) == 0       ? CheckColours(p, check)
                            : check.find('-') != std::string::npos ? CheckBox(p, check)
                                                                   : CheckPixel(p, check);
        ok = passed && ok;
    }
    stbi_image_free(p.rgb);
    return ok ? 0 : 1;
}
