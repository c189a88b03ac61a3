// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions around a chart's file: which file to save to, whether to replace one, whether
// to save before closing. The document only writes and says what went wrong; these ask
// through the prompt seam and tell failures to the user.
class QString;
class QWidget;

namespace quillon {

class ChartDocument;

class DocumentQuestions {
public:
    // Save to the chart's file, or ask for one when it has none; Save As always asks.
    // True once written.
    static bool save(QWidget* parent, ChartDocument& document);
    static bool saveAs(QWidget* parent, ChartDocument& document);
    // The close question: true when the chart may close (unchanged, saved, or the changes
    // given up); false keeps it.
    static bool mayClose(QWidget* parent, ChartDocument& document);

private:
    static bool write(QWidget* parent, ChartDocument& document, const QString& path);
};

}  // namespace quillon
