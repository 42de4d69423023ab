// Draws the editor's pictures.
//   te_pictures write <folder>   writes every picture of the list below there
//   te_pictures check <folder>   exits 1 unless the pictures there are exactly what it draws
#include <cstdio>
#include <cstring>
#include <string>

#include "Pictures.h"
#include "PngFile.h"

namespace
{
struct CPicture
{
    const char* fileName;
    CRaster (*draw)();
};

const CPicture kPictures[] = {
    {"Font.png", DrawFontPicture},
    {"Background.png", DrawBackgroundPicture},
    {"signatures.png", DrawSignaturesPicture},
    {"Keyboard.png", DrawKeyboardPicture},
    {"zoneleft.png", DrawZoneLeftPicture},
    {"zoneleftgrey.png", DrawZoneLeftGreyPicture},
    {"zoneright.png", DrawZoneRightPicture},
    {"zonerightgrey.png", DrawZoneRightGreyPicture},
};
} // namespace

int main(int argc, char** argv)
{
    const bool write = argc == 3 && std::strcmp(argv[1], "write") == 0;
    const bool check = argc == 3 && std::strcmp(argv[1], "check") == 0;
    if (!write && !check)
    {
        std::fprintf(stderr, "usage: %s write|check <folder>\n", argv[0]);
        return 2;
    }
    int result = 0;
    for (const CPicture& picture : kPictures)
    {
        const std::string path = std::string(argv[2]) + "/" + picture.fileName;
        const CRaster raster = picture.draw();
        if (write && !WritePng(raster, path))
            result = 1;
        if (check && !PngMatches(raster, path))
        {
            std::fprintf(stderr, "%s is missing or differs from what the generator draws\n", path.c_str());
            result = 1;
        }
    }
    return result;
}
