#include "shell/BramelinSingleApplication.h"

#include "common/AppDirectory.h"
#include "common/Settings.h"
#include "shell/GUI.h"

#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

constexpr int kPidOffset = BramelinSingleApplication::kSegmentSize - int(sizeof(qint64));

qint64 readPid(const QSharedMemory& memory)
{
    qint64 pid = 0;
    std::memcpy(&pid, static_cast<const char*>(memory.constData()) + kPidOffset, sizeof pid);
    return pid;
}

// Number of processes attached to the segment, or -1 when unknown.
int attachCount(const QSharedMemory& memory)
{
    const key_t key = ftok(QFile::encodeName(memory.nativeKey()).constData(), 'Q');
    if (key == -1)
        return -1;
    const int id = shmget(key, 0, 0);
    shmid_ds info{};
    if (id == -1 || shmctl(id, IPC_STAT, &info) == -1)
        return -1;
    return int(info.shm_nattch);
}

} // namespace

BramelinSingleApplication::BramelinSingleApplication(int& argc, char** argv, const QString& key)
    : QApplication(argc, argv)
{
    m_sharedMemory.setKey(key);
    if (m_sharedMemory.attach(QSharedMemory::ReadWrite)) {
        joinAttached();
        return;
    }
    if (m_sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite)) {
        becomeOwner();
        return;
    }
    // Another instance created it in the meantime, or an ended one left a
    // segment under the same system key (the key comes from the inode of a
    // file, which a new file can get again).
    if (m_sharedMemory.error() == QSharedMemory::AlreadyExists &&
        m_sharedMemory.attach(QSharedMemory::ReadWrite)) {
        joinAttached();
        return;
    }
    qDebug() << "Unable to create single instance.";
}

void BramelinSingleApplication::joinAttached()
{
    if (m_sharedMemory.size() >= kSegmentSize && ownerAlive()) {
        m_running = true;
        return;
    }
    // The owner crashed and left its segment behind: take it over.
    qDebug() << "Taking over the single instance segment of a process that has ended.";
    if (m_sharedMemory.size() < kSegmentSize) {
        m_sharedMemory.detach();
        if (!m_sharedMemory.create(kSegmentSize, QSharedMemory::ReadWrite)) {
            qDebug() << "Unable to create single instance.";
            return;
        }
    }
    becomeOwner();
}

bool BramelinSingleApplication::ownerAlive()
{
    m_sharedMemory.lock();
    const qint64 pid = readPid(m_sharedMemory);
    m_sharedMemory.unlock();
    if (pid <= 0 || pid == qint64(getpid()))
        return false;
    if (kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return false;
    // A recycled process id belongs to a process that never attached: with
    // the owner gone only this process is attached.
    const int attached = attachCount(m_sharedMemory);
    return attached == -1 || attached >= 2;
}

void BramelinSingleApplication::becomeOwner()
{
    m_running = false;
    const qint64 pid = getpid();
    m_sharedMemory.lock();
    char* data = static_cast<char*>(m_sharedMemory.data());
    std::memset(data, 0, size_t(kSegmentSize));
    data[0] = '0';
    std::memcpy(data + kPidOffset, &pid, sizeof pid);
    m_sharedMemory.unlock();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &BramelinSingleApplication::checkForMessage);
    timer->start(500);
}

int BramelinSingleApplication::maxMessageBytes()
{
    return kPidOffset - 2;
}

bool BramelinSingleApplication::sendMessage(const QString& message)
{
    if (!m_running)
        return false;
    QByteArray bytes = message.toUtf8().left(maxMessageBytes());
    bytes.prepend('1');
    bytes.append('\0');
    m_sharedMemory.lock();
    std::memcpy(m_sharedMemory.data(), bytes.constData(), size_t(bytes.size()));
    m_sharedMemory.unlock();
    return true;
}

void BramelinSingleApplication::checkForMessage()
{
    // Read and clear under one lock, so that a message written in between is
    // never wiped unread.
    m_sharedMemory.lock();
    char* data = static_cast<char*>(m_sharedMemory.data());
    if (data[0] != '1') {
        m_sharedMemory.unlock();
        return;
    }
    const int length = int(qstrnlen(data + 1, size_t(maxMessageBytes())));
    const QString message = QString::fromUtf8(data + 1, length);
    data[0] = '0';
    m_sharedMemory.unlock();

    emit messageAvailable(message);
    if (m_mainWindow) {
        m_mainWindow->openFile(message);
        m_mainWindow->show();
    }
}

QString BramelinSingleApplication::languageFromSettings()
{
    QString system = QLocale::system().name();
    const int cut = system.lastIndexOf('_');
    system = cut >= 0 ? system.left(cut) : QString();

    bool available = false;
    const QStringList files = QDir(AppDirectory::filePath("res/languages"))
                                  .entryList(QStringList("language_*.qm"), QDir::Files);
    for (QString name : files) {
        name.truncate(name.lastIndexOf('.'));
        name.remove(0, name.indexOf('_') + 1);
        if (!system.isEmpty() && name == system)
            available = true;
    }
    const QString fallback = available ? system : QStringLiteral("en");
    return Settings::open()->value("app/language", fallback).toString();
}
