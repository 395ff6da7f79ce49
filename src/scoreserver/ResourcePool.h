#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Connections lent to one request at a time, so that requests never share one behind a lock.
// A request takes an idle connection or, below the cap, opens a new one; at the cap it waits for
// one to come back. A connection that failed is dropped rather than returned, and a later request
// opens a fresh one in its place.
template <typename T>
class ResourcePool {
public:
    using Open = std::function<std::unique_ptr<T>()>;

    class Lease {
    public:
        Lease(ResourcePool& pool, std::unique_ptr<T> item) : pool(&pool), item(std::move(item)) { }
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease()
        {
            if (item)
                pool->Return(std::move(item));
        }

        T& operator*() const { return *item; }
        T* operator->() const { return item.get(); }
        // The connection is broken: close it instead of lending it again.
        void Drop()
        {
            item.reset();
            pool->Forget();
        }

    private:
        ResourcePool* pool;
        std::unique_ptr<T> item;
    };

    ResourcePool(std::size_t capacity, Open open) : capacity(capacity), open(std::move(open)) { }

    Lease Take()
    {
        std::unique_lock lock(mutex);
        returned.wait(lock, [this] { return !idle.empty() || opened < capacity; });
        if (!idle.empty()) {
            std::unique_ptr<T> item = std::move(idle.back());
            idle.pop_back();
            return Lease(*this, std::move(item));
        }
        ++opened;
        lock.unlock();
        try {
            return Lease(*this, open());
        } catch (...) {
            Forget();
            throw;
        }
    }

private:
    void Return(std::unique_ptr<T> item)
    {
        {
            const std::lock_guard lock(mutex);
            idle.push_back(std::move(item));
        }
        returned.notify_one();
    }

    void Forget()
    {
        {
            const std::lock_guard lock(mutex);
            --opened;
        }
        returned.notify_one();
    }

    const std::size_t capacity;
    const Open open;
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<std::unique_ptr<T>> idle;
    std::size_t opened = 0;
};
