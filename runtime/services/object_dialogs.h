#pragma once
// The two modal dialogs of an OLE container. Each only asks; cancelled, it answers nothing.
#include <optional>

#include "runtime/services/ole_object.h"

class QWidget;

namespace rt {

struct Insertion {
    enum Kind { New, EmbedFile, LinkFile };
    Kind kind;
    QString file; // a Windows path, as the learner gave it
};

// "オブジェクトの挿入".
std::optional<Insertion> askWhatToInsert(QWidget* owner);

// "形式を選択して貼り付け": the offered object embedded or, if it is a link and the learner so
// chooses, as that link.
std::optional<OleObject> askHowToPaste(QWidget* owner, const OleObject& offered);

} // namespace rt
