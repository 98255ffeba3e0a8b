#pragma once

// The FFmpeg side of ProbeMedia and MediaThumbnail: runs inside the media reader module.

#include "MediaFacts.h"
#include "MediaThumbnail.h"

#include <QString>

namespace nerav {

// What a JPEG's start-of-frame marker says, found within the file's first 256 KiB.
struct JpegHeader
{
    bool found = false;
    bool progressive = false;
    bool cmyk = false;
    int width = 0;
    int height = 0;
    // What a decoder keeps of a progressive picture while it reads it: every block's
    // coefficients, whatever size it is shown at.
    qint64 coefficientBytes = 0;
};

JpegHeader ReadJpegHeader(int fd);

ProbeResult ReadMediaFacts(const QString &path, int timeLimitMs);
ThumbnailResult MakeThumbnail(const QString &path, const QSize &bound, int timeLimitMs);

// A demuxer that reads still pictures ("jpeg_pipe", "image2"...), by the demuxer's name.
bool IsPictureContainer(const QString &container);

} // namespace nerav
