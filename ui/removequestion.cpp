// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/removequestion.h"

#include "ui/prompter.h"

namespace quillon {

RemoveAnswer askRemovingAPlayerWhoPlayed(QWidget* parent, const QString& name)
{
    // A bye in his first-round seat would let players he has beaten back in and pass someone
    // through; a withdrawal keeps his results.
    const int answer = Prompter::instance().choose(
        parent, kProgramTitle,
        QStringLiteral("%1 has already played. Withdraw %1 instead?\n\nWithdraw keeps his results and forfeits the "
                       "matches still to come. Remove Anyway makes his first-round seat a bye, which can bring "
                       "back players he has beaten.")
            .arg(name),
        {QStringLiteral("Withdraw"), QStringLiteral("Remove Anyway"), QStringLiteral("Cancel")}, 0,
        Prompter::Icon::Question);
    return answer == 0 ? RemoveAnswer::Withdraw : answer == 1 ? RemoveAnswer::Remove : RemoveAnswer::Cancel;
}

}  // namespace quillon
