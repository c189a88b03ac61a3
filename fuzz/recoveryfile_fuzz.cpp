// SPDX-License-Identifier: GPL-3.0-or-later
// The files a crashed program leaves in the recovery folder: an arbitrary note (the JSON
// saying where a chart came from) and an arbitrary copy of the chart, found by the next
// start. Stops when a copy is offered without a chart, when a broken one is not moved out
// of the way, or when discarding leaves files behind.
#include "document/recoverystore.h"
#include "fuzz/fuzzhelp.h"

#include <QDir>
#include <QFile>

#include <fuzzer/FuzzedDataProvider.h>

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string note = input.ConsumeRandomLengthString(80 * 1024);
    const std::string copy = input.ConsumeRemainingBytesAsString();

    static const QString folder = fuzzhelp::scratch() + QStringLiteral("/recovery");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // A program id no live program has; its lock is gone with it.
    fuzzhelp::writeFile((folder + QStringLiteral("/4194999-1.json")).toStdString(), note);
    fuzzhelp::writeFile((folder + QStringLiteral("/4194999-1.qln")).toStdString(), copy);

    RecoveryStore store(folder);
    if (!store.isActive())
        fuzzhelp::broken("no lock in a writable folder");
    std::vector<RecoveryStore::Broken> broken;
    std::vector<RecoveryStore::Orphan> orphans = store.claimOrphans(broken);
    if (orphans.size() + broken.size() != 1)
        fuzzhelp::broken("one left chart is neither offered nor reported");
    for (const RecoveryStore::Orphan& orphan : orphans) {
        if (!orphan.chart)
            fuzzhelp::broken("a chart offered without its contents");
        store.discard(orphan);
        if (QFile::exists(orphan.copyPath) || QFile::exists(orphan.infoPath))
            fuzzhelp::broken("discarding left the files");
    }
    for (const RecoveryStore::Broken& b : broken) {
        if (b.reason.isEmpty())
            fuzzhelp::broken("a broken copy without a reason");
        // The reason goes into a message box as it stands.
        for (QChar c : b.reason)
            if (c.unicode() < 0x20)
                fuzzhelp::broken("a reason holding a control character: " + b.reason.toStdString());
        if (QFile::exists(folder + QStringLiteral("/4194999-1.qln")))
            fuzzhelp::broken("a broken copy stayed where it is offered again");
    }
    store.releaseClaims();
    return 0;
}
