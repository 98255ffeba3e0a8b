#pragma once

#include "InterfaceText.h"

#include <QLocale>

namespace nerav {

// Every size the program shows (the publish dialog, the drive lists, the entry editor's file
// facts) is written this one way: KiB, MiB and GiB in the language's number format. Qt words
// sizes under 1 KiB through its own translations, which may be missing ("0 bytes" in Japanese
// text); the text table words those.
// The digits are drawn in the interface font only where they do not follow kana: Qt gives
// digits, spaces and punctuation the script of the letter before them, and draws a run of kana
// wholly in a Japanese font. So the Japanese texts put a size after a kanji or Latin word
// ("空き容量 1.50 GiB", not "空き 1.50 GiB"), and write bytes as "512 B": digits before kana
// take the kana's font as well.
inline QString SizeText(qint64 bytes, const PublishTable &texts)
{
    if (bytes < 0)
        return QString();
    if (bytes < 1024)
        return texts.sizeBytes.arg(bytes);
    return QLocale().formattedDataSize(bytes);
}

} // namespace nerav
