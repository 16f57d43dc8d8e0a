#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <system_error>
#include <type_traits>
#include <vector>

namespace dev {

/// `work(0)` to `work(count - 1)`, up to `jobs` at a time. A process holds only one game, so each runs in a process of
/// its own. One that fails or crashes leaves a default result.
template <class Work, class Result = std::invoke_result_t<Work, std::size_t>>
requires std::is_trivially_copyable_v<Result> std::vector<Result> inProcesses(std::size_t count, unsigned jobs,
                                                                              Work work) {
    if (count == 0) return {};
    const std::size_t bytes = count * sizeof(Result);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    const auto unmap = [bytes](Result* shared) { munmap(shared, bytes); };
    const std::unique_ptr<Result[], decltype(unmap)> results(static_cast<Result*>(memory), unmap);
    std::uninitialized_value_construct_n(results.get(), count);

    for (std::size_t i = 0; i < count; ++i) {
        if (i >= jobs) wait(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0) continue;
        try {
            results[i] = work(i);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        std::_Exit(EXIT_SUCCESS);
    }
    while (wait(nullptr) > 0) continue;
    return {results.get(), results.get() + count};
}

}  // namespace dev
