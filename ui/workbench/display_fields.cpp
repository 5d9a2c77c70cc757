// SPDX-License-Identifier: GPL-3.0-or-later
// Display fields: a long number text written by the program shows its beginning.
#include "display_fields.h"

#include <QLineEdit>

namespace fraktale {

void showBeginningOfProgramTexts(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields) {
        QObject::connect(field, &QLineEdit::textChanged, field, [field] {
            // setText() clears the modified flag; typing sets it.
            if (!field->isModified()) {
                field->setCursorPosition(0);
            }
        });
    }
}

}  // namespace fraktale
