/*
 * Picks the end-of-fight sound: the gong file found in the settings' system folder when a sound
 * output is available, otherwise the beep. The path is looked up again at each prepare and play,
 * so a folder changed in the settings is followed.
 */
#include "tableau/scoreboard/end_of_fight_sound.h"

#include "common/end_sound_format.h"
#include "platform/folder_lookup.h"
#include "tableau/frame/tableau_state.h"

#include <QDir>

namespace tableau {

EndOfFightSound::EndOfFightSound(const TableauState& state, SoundOutput& output) : state_(state), output_(output)
{
}

std::optional<QString> EndOfFightSound::gongPath() const
{
    const QString folder = state_.settings.systemFolderPath();
    const std::optional<QString> name =
        platform::findInFolder(folder, QString::fromLatin1(common::end_sound_format::kFileName));
    if (!name)
        return std::nullopt;
    return QDir(folder).filePath(*name);
}

void EndOfFightSound::prepare()
{
    if (!output_.available())
        return;
    if (const std::optional<QString> path = gongPath())
        output_.load(*path);
}

void EndOfFightSound::play(Kind)
{
    // With no sound output, the folder is not searched at all.
    const std::optional<QString> path = output_.available() ? gongPath() : std::nullopt;
    if (path)
        output_.play(*path);
    else
        output_.beep();
}

}  // namespace tableau
