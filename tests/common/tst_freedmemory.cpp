/*
 * Checks that FreedMemory::release hands freed heap memory back to the system when that memory
 * lies between blocks still in use. The test measures the resident set size from /proc/self/statm
 * before and after the call, and it requires the size to drop by more than 40 MB.
 */
#include "TestBase.h"
#include "common/FreedMemory.h"

#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    // The second field of statm is a count of resident pages, so the page size turns it into bytes
    // and 2^20 turns bytes into megabytes; for example, 16384 pages of 4096 bytes give 64 MB. The
    // result is 0 when the file cannot be read or parsed.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

class TestFreedMemory : public TestBase
{
    Q_OBJECT

private slots:
    void freedBlocksBetweenLiveOnesGoBack();
};

// A mesh build leaves its freed temporaries scattered between blocks that
// stay: the allocator cannot give such memory back by shrinking its heap.
void TestFreedMemory::freedBlocksBetweenLiveOnesGoBack()
{
    constexpr size_t kBlock = 16 << 10;
    constexpr int kBlocks = 4096; // 64 MB
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlock);
        std::fill_n(block.get(), kBlock, char(1));
    }
    // Freeing 15 of every 16 blocks leaves one live 16 KB block in each 256 KB, so about 60 MB is
    // free but scattered, and the last block (index 4095) stays live.
    for (int i = 0; i < kBlocks; ++i)
        if (i % 16 != 15)
            blocks[size_t(i)].reset();
    const double freed = residentMegabytes();
    FreedMemory::release();
    const double released = residentMegabytes();
    QVERIFY2(freed - released > 40,
             qPrintable(QString("resident %1 MB before, %2 MB after").arg(freed).arg(released)));
}

QTEST_GUILESS_MAIN(TestFreedMemory)
#include "tst_freedmemory.moc"
