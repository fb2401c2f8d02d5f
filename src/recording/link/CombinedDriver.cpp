/*
 * Merges several ReceiverDriver backends into one device list and one handle space. deviceCount
 * must run first: it stores each backend's count in m_counts, and locate uses these counts to turn
 * a combined index into a backend and a local index. open hands out its own handles and records
 * the backend with its inner handle in m_opened. Every per-handle call forwards through that map,
 * and close removes the entry.
 */
#include "recording/link/CombinedDriver.h"

CombinedDriver::CombinedDriver(std::vector<std::unique_ptr<ReceiverDriver>> backends)
    : m_backends(std::move(backends)), m_counts(m_backends.size(), 0)
{
}

int CombinedDriver::deviceCount(quint32& count)
{
    count = 0;
    int firstError = ReceiverStatus::Ok;
    for (size_t i = 0; i < m_backends.size(); ++i) {
        quint32 n = 0;
        const int status = m_backends[i]->deviceCount(n);
        // A backend that cannot list its devices hides only its own devices.
        if (status != ReceiverStatus::Ok) {
            n = 0;
            if (firstError == ReceiverStatus::Ok)
                firstError = status;
        }
        m_counts[i] = n;
        count += n;
    }
    // Succeeds whenever any backend lists devices, even if others failed. An error is reported
    // only when the total is 0, and then it is the first failing status, or Ok if every backend
    // simply had none.
    return count > 0 ? ReceiverStatus::Ok : firstError;
}

bool CombinedDriver::locate(quint32 index, ReceiverDriver*& backend, quint32& local) const
{
    for (size_t i = 0; i < m_backends.size(); ++i) {
        // For example, with counts {2, 3}, index 3 skips the first backend (3 - 2 = 1) and lands
        // on the second with local index 1.
        if (index < m_counts[i]) {
            backend = m_backends[i].get();
            local = index;
            return true;
        }
        index -= m_counts[i];
    }
    return false;
}

const CombinedDriver::Opened* CombinedDriver::find(Handle handle) const
{
    const auto it = m_opened.find(handle);
    return it == m_opened.end() ? nullptr : &it->second;
}

int CombinedDriver::deviceInfo(quint32 index, ReceiverDeviceInfo& info)
{
    ReceiverDriver* backend = nullptr;
    quint32 local = 0;
    if (!locate(index, backend, local))
        return ReceiverStatus::DeviceNotFound;
    return backend->deviceInfo(local, info);
}

int CombinedDriver::open(quint32 index, Handle& handle)
{
    handle = kNoHandle;
    ReceiverDriver* backend = nullptr;
    quint32 local = 0;
    if (!locate(index, backend, local))
        return ReceiverStatus::DeviceNotFound;
    Handle inner = kNoHandle;
    const int status = backend->open(local, inner);
    if (status != ReceiverStatus::Ok)
        return status;
    // Handles start at 1 and increase with every open, independent of the backends' own handle
    // values.
    handle = m_nextHandle++;
    m_opened[handle] = Opened{backend, inner};
    return ReceiverStatus::Ok;
}

int CombinedDriver::timeScale(Handle handle) const
{
    const Opened* o = find(handle);
    // An unknown handle reports a time scale of 1 rather than an error.
    return o ? o->backend->timeScale(o->handle) : 1;
}

int CombinedDriver::setBaudRate(Handle handle, quint32 baud)
{
    const Opened* o = find(handle);
    return o ? o->backend->setBaudRate(o->handle, baud) : ReceiverStatus::InvalidHandle;
}

int CombinedDriver::setLineSettings(Handle handle, int dataBits, int stopBits, Parity parity)
{
    const Opened* o = find(handle);
    return o ? o->backend->setLineSettings(o->handle, dataBits, stopBits, parity)
             : ReceiverStatus::InvalidHandle;
}

int CombinedDriver::write(Handle handle, const unsigned char* data, quint32 size, quint32& written)
{
    written = 0;
    const Opened* o = find(handle);
    return o ? o->backend->write(o->handle, data, size, written) : ReceiverStatus::InvalidHandle;
}

int CombinedDriver::queueStatus(Handle handle, quint32& waiting)
{
    waiting = 0;
    const Opened* o = find(handle);
    return o ? o->backend->queueStatus(o->handle, waiting) : ReceiverStatus::InvalidHandle;
}

int CombinedDriver::read(Handle handle, unsigned char* buffer, quint32 size, quint32& got)
{
    got = 0;
    const Opened* o = find(handle);
    return o ? o->backend->read(o->handle, buffer, size, got) : ReceiverStatus::InvalidHandle;
}

int CombinedDriver::close(Handle handle)
{
    const auto it = m_opened.find(handle);
    if (it == m_opened.end())
        return ReceiverStatus::InvalidHandle;
    // The entry is erased even when the backend's close fails; that status is still returned.
    const int status = it->second.backend->close(it->second.handle);
    m_opened.erase(it);
    return status;
}
