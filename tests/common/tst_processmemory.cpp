#include "TestBase.h"
#include "common/ProcessMemory.h"

#include <QTest>

#include <memory>
#include <vector>

class TestProcessMemory : public TestBase
{
    Q_OBJECT

private slots:
    void freedBlocksBetweenLiveOnesGoBack();
};

// A mesh build leaves its freed temporaries scattered between blocks that
// stay: the allocator cannot give such memory back by shrinking its heap.
void TestProcessMemory::freedBlocksBetweenLiveOnesGoBack()
{
    constexpr size_t kBlock = 16 << 10;
    constexpr int kBlocks = 4096; // 64 MB
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlock);
        std::fill_n(block.get(), kBlock, char(1));
    }
    for (int i = 0; i < kBlocks; ++i)
        if (i % 16 != 15)
            blocks[size_t(i)].reset();
    const double freed = ProcessMemory::residentBytes() / (1 << 20);
    ProcessMemory::releaseFreed();
    const double released = ProcessMemory::residentBytes() / (1 << 20);
    QVERIFY2(freed - released > 40,
             qPrintable(QString("resident %1 MB before, %2 MB after").arg(freed).arg(released)));
}

QTEST_GUILESS_MAIN(TestProcessMemory)
#include "tst_processmemory.moc"
