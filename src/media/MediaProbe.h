#pragma once

// Reads a media file's facts in-process with FFmpeg's libraries. Only a regular file is opened
// (a FIFO or device is refused without waiting), at most a bounded number of bytes is read and
// the work stops after the time limit, so a damaged or endless input cannot hang the caller.

#include "MediaFacts.h"

#include <QString>

namespace nerav {

// The most bytes one probe reads from a file.
constexpr qint64 ProbeReadLimit = 64 * 1024 * 1024;
// The most memory reading a file's facts or its thumbnail may take: no more than a probe may
// read. A JPEG's facts come from its header, not from decoding it.
constexpr qint64 ProbeMemoryBudget = ProbeReadLimit;

ProbeResult ProbeMedia(const QString &path, int timeLimitMs = 5000);

} // namespace nerav
