/*
 * Turns received characters with their parity and framing flags into the bytes a tty reader gets,
 * and wraps plain bytes as undamaged characters.
 */
#include "ttyinput.h"

QByteArray presentToReader(const std::vector<ReceivedCharacter> &characters, const TtyInput &input)
{
    QByteArray bytes;
    bytes.reserve(static_cast<int>(characters.size()));
    for (const ReceivedCharacter &character : characters) {
        const char value = static_cast<char>(character.value);
        const bool damaged = character.parityError || character.framingError;
        // With both flags on, a damaged 0x41 becomes FF 00 41; with checkErrors alone it becomes a
        // single 00.
        if (damaged && input.checkErrors) {
            if (input.markErrors)
                bytes.append("\xFF\x00", 2);
            bytes.append(input.markErrors ? value : '\0');
            continue;
        }
        // Doubling an intact FF keeps it distinct from the FF that starts a mark.
        if (!damaged && input.markErrors && character.value == 0xFF)
            bytes.append(value);
        bytes.append(value);
    }
    return bytes;
}

std::vector<ReceivedCharacter> receivedIntact(const QByteArray &bytes)
{
    std::vector<ReceivedCharacter> characters;
    characters.reserve(static_cast<std::size_t>(bytes.size()));
    for (const char byte : bytes)
        characters.push_back(ReceivedCharacter{static_cast<std::uint8_t>(byte), false, false});
    return characters;
}
