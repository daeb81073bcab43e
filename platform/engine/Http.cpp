/*
 * Runs HTTP GETs over a libcurl that is opened at run time. HttpClient::Get queues a job, one
 * worker thread drives the transfers through a single multi handle and moves ended jobs to a
 * second queue, and Pump hands those to their callbacks. One mutex guards both queues, the
 * outstanding count and the stop flag. GetBlocking takes none of that path: it runs its own
 * handles on the calling thread and shares just the transfer policy and the error texts. The
 * helpers dereference Curl() unchecked, so an entry point must have seen it non-null first.
 */
#include "platform/engine/Http.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Only the declarations: the library itself is opened on first use.
#define CURL_DISABLE_TYPECHECK
#include <dlfcn.h>

#include <curl/curl.h>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 200;
// The largest float below 1, about 0.99999994. Progress of a running transfer is capped here,
// because a reading of 1 promises that the next Pump delivers the result.
const float kAlmostOne = std::nextafter(1.0f, 0.0f);

// libcurl and the 28 libraries it brings are opened on the first request, not
// before main: most runs never make one.
struct CurlApi {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

// Looks one function up and stores it in the member given. dlsym knows nothing of types and the
// cast hides a mismatch, so the member's declared signature has to agree with the one in curl.h.
template <class F>
bool ResolveCurl(void* library, const char* name, F& to) {
    void* symbol = ::dlsym(library, name);
    if (symbol == nullptr) {
        Log::Error(std::string("Http: ") + kCurlLibrary + " has no " + name + "; every HTTP request fails");
        return false;
    }
    to = reinterpret_cast<F>(symbol);
    return true;
}

// Loads the library, fills the whole table and runs the global initialisation, or returns nullopt.
// A partly filled table never gets out, so callers test the table once and not each pointer.
std::optional<CurlApi> OpenCurl() {
    // RTLD_NOW binds the symbols at load time, so a missing dependency shows up here and not in
    // the middle of a transfer. RTLD_LOCAL keeps them out of later lookups by other libraries.
    void* library = ::dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        Log::Error(std::string("Http: cannot load ") + kCurlLibrary + " (" + (why ? why : "unknown error") +
                   "); every HTTP request fails");
        return std::nullopt;
    }
    CurlApi api{};
    // The chain stops at the first name that is missing, so one broken library gives one log line
    // and not fourteen.
    const bool resolved = ResolveCurl(library, "curl_global_init", api.global_init) &&
                          ResolveCurl(library, "curl_easy_init", api.easy_init) &&
                          ResolveCurl(library, "curl_easy_setopt", api.easy_setopt) &&
                          ResolveCurl(library, "curl_easy_getinfo", api.easy_getinfo) &&
                          ResolveCurl(library, "curl_easy_cleanup", api.easy_cleanup) &&
                          ResolveCurl(library, "curl_easy_strerror", api.easy_strerror) &&
                          ResolveCurl(library, "curl_multi_init", api.multi_init) &&
                          ResolveCurl(library, "curl_multi_add_handle", api.multi_add_handle) &&
                          ResolveCurl(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
                          ResolveCurl(library, "curl_multi_perform", api.multi_perform) &&
                          ResolveCurl(library, "curl_multi_info_read", api.multi_info_read) &&
                          ResolveCurl(library, "curl_multi_poll", api.multi_poll) &&
                          ResolveCurl(library, "curl_multi_wakeup", api.multi_wakeup) &&
                          ResolveCurl(library, "curl_multi_cleanup", api.multi_cleanup);
    if (!resolved) {
        ::dlclose(library);
        return std::nullopt;
    }
    // Never closed: transfers and their handles may outlive any one client.
    if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error(std::string("Http: ") + kCurlLibrary + " failed to initialise; every HTTP request fails");
        return std::nullopt;
    }
    return api;
}

// Null when libcurl cannot be loaded (logged once); tried once per process.
const CurlApi* Curl() {
    // The language serialises the first initialisation of a local static, so the worker's owner
    // and a GetBlocking on another thread may arrive together. A failure is kept as nullopt and is
    // not retried. The pointer returned stays valid for the rest of the static's life.
    static const std::optional<CurlApi> api = OpenCurl();
    return api ? &*api : nullptr;
}

bool HasWebScheme(const std::string& url) {
    const std::string head = AsciiText::Lower(std::string_view(url).substr(0, 8));
    return head.starts_with("http://") || head.starts_with("https://");
}

// "HTTP/1.1 404 Not Found" -> "404 Not Found".
std::string StatusText(const std::string& statusLine, long status) {
    std::string text;
    if (const auto space = statusLine.find(' '); space != std::string::npos) {
        text = statusLine.substr(space + 1);
    }
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    // No space left means a code without a reason phrase: "HTTP/2 404 \r\n" is cut to "404 \r\n",
    // trimmed to "404", and answered as "HTTP error 404". An empty status line ends up here too.
    if (text.find(' ') == std::string::npos) {
        return "HTTP error " + std::to_string(status);
    }
    return text;
}

// What every transfer gets, whoever starts it: web schemes only (also on
// redirects), verified TLS, bounded time.
void ApplyTransferPolicy(CURL* easy, const char* url, long connectTimeoutMs, long timeoutMs, char* errorBuffer) {
    // easy_setopt is variadic, so nothing converts its arguments: numeric options must already be
    // long, hence the L suffixes and the long parameters.
    Curl()->easy_setopt(easy, CURLOPT_URL, url);
    // Keeps libcurl from using signals for its timeouts, which would not suit a process where
    // transfers run on several threads.
    Curl()->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl()->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl()->easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    Curl()->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl()->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl()->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    Curl()->easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    Curl()->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // libcurl keeps this pointer and writes to it during the transfer, so the buffer must outlive
    // the handle's use: it sits in the Job for Get and on the stack for GetBlocking.
    Curl()->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
}

// A body collected up to a limit. Past it the write callback takes no more,
// which ends the transfer; the caller reports that as the limit, not as
// libcurl's write error.
struct BoundedBody {
    std::string* body = nullptr;
    std::size_t limit = 0;
    bool exceeded = false;
};

std::size_t AppendBounded(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BoundedBody*>(user);
    const std::size_t bytes = size * count;
    // The min keeps the unsigned subtraction from wrapping. With a limit of 10 and 8 bytes held, 2
    // are left: a chunk of 3 is refused whole, a chunk of 2 still fits.
    if (bytes > sink->limit - std::min(sink->limit, sink->body->size())) {
        sink->exceeded = true;
        return 0;
    }
    sink->body->append(data, bytes);
    return bytes;
}

// Ties the handle to the sink by address, so the sink has to stay where it is until the handle is
// cleaned up.
void LimitBody(CURL* easy, BoundedBody& sink) {
    Curl()->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBounded);
    Curl()->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // An announced length past the limit is refused before any body byte
    // (0 would mean "no limit" to libcurl: the write callback covers it).
    if (sink.limit > 0) {
        // size_t can hold more than the signed curl_off_t, so a huge limit is capped rather than
        // turned negative by the cast.
        const auto limit = std::min<std::uint64_t>(sink.limit, std::numeric_limits<curl_off_t>::max());
        Curl()->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    }
}

// The error of a transfer stopped at its body limit; empty otherwise.
std::string BodyLimitError(CURLcode code, const BoundedBody& sink) {
    // There are two ways past the limit: the callback sets the flag when received bytes overflow
    // it, while a refusal of the announced length comes as the code alone.
    if (!sink.exceeded && code != CURLE_FILESIZE_EXCEEDED) return {};
    return "the body is larger than " + std::to_string(sink.limit) + " bytes";
}

// The body length the server announced; -1 when it sent none.
curl_off_t AnnouncedLength(CURL* easy) {
    curl_off_t announced = -1;
    if (Curl()->easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) != CURLE_OK) return -1;
    return announced;
}

// A body that ends before the length its server announced (a clean close
// mid-body) is an error even where libcurl lets it pass.
std::string ShortBodyError(CURL* easy, long status) {
    // These two statuses carry no body, and a 304 may still announce the length of the one it
    // stands for, which would look like a cut.
    if (status == 204 || status == 304) return {};
    const curl_off_t announced = AnnouncedLength(easy);
    curl_off_t received = 0;
    if (Curl()->easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received) != CURLE_OK) return {};
    // With 1000 announced and 600 received the text below says so. With no announced length there
    // is nothing to compare, and the body passes as it is.
    if (announced < 0 || received >= announced) return {};
    return "the body ended after " + std::to_string(received) + " of " + std::to_string(announced) + " bytes";
}

// The error text of a finished transfer; empty on success. A failed status
// counts as an error, as the game's callers expect.
std::string TransferError(CURLcode code, const char* errorBuffer, const std::string& statusLine, long status) {
    if (code != CURLE_OK) {
        // The buffer holds the more precise text but may be left empty, so the general text for
        // the code comes next and a fixed one last. The result must not be empty, since empty
        // means success.
        std::string error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : Curl()->easy_strerror(code);
        return error.empty() ? "HTTP request failed" : error;
    }
    if (status >= 400) return StatusText(statusLine, status);
    return {};
}

}  // namespace

struct HttpClient::Impl {
    // One GET from queue to callback. The body sink points at the response inside the same object,
    // and libcurl gets the Job's address as callback data, so a Job must not be copied or moved:
    // the queues pass its unique_ptr around instead.
    struct Job {
        std::shared_ptr<HttpRequest> request;
        Callback done;
        HttpResponse response;
        BoundedBody body{&response.body};
        CURL* easy = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        std::string statusLine;
        long connectTimeoutMs = 0;
        long timeoutMs = 0;
    };

    std::mutex mutex;
    std::deque<std::unique_ptr<Job>> queued;     // guarded by mutex
    std::vector<std::unique_ptr<Job>> finished;  // guarded by mutex
    std::size_t outstanding = 0;                 // guarded by mutex
    bool stopping = false;                       // guarded by mutex

    // Atomic because setters and Get use them without the mutex. Get copies both into the Job, so
    // a later change leaves requests already queued alone.
    std::atomic<long> connectTimeoutMs{10'000};
    std::atomic<long> timeoutMs{60'000};

    std::once_flag started;
    CURLM* multi = nullptr;                     // set once, by the first Get
    std::vector<std::unique_ptr<Job>> running;  // worker thread only
    std::thread worker;

    bool EnsureStarted();

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        const std::string_view line(data, size * count);
        // After a redirect the last status line is the one that counts.
        if (line.starts_with("HTTP/")) {
            job->statusLine = std::string(line);
        }
        return size * count;
    }

    // Runs on the worker inside multi_perform. 250 of 1000 bytes stores 0.25; while the total is
    // unknown (0) the progress stays as it was. Any return value but 0 would abort the transfer.
    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
        auto* job = static_cast<Job*>(user);
        if (downloadTotal > 0) {
            const float fraction =
                static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(downloadTotal));
            // 1 is kept for a finished transfer, once its result is queued.
            job->request->progress_.store(std::clamp(fraction, 0.0f, kAlmostOne), std::memory_order_relaxed);
        }
        return 0;
    }

    // Hands the job over to Pump. It takes the mutex itself, so it must not be called with the
    // mutex held. The outstanding count stays as it is until Pump delivers the job.
    void Finish(std::unique_ptr<Job> job, const std::string& error) {
        job->response.error = error;
        // Under the lock, so a Pump that follows a Progress() of 1 delivers it.
        std::lock_guard lock(mutex);
        job->request->progress_.store(1.0f, std::memory_order_relaxed);
        finished.push_back(std::move(job));
    }

    // Builds the handle for a job and adds it to the multi handle. On false the job holds no
    // handle and still belongs to the caller, which finishes it with an error.
    bool Start(Job& job) {
        CURL* easy = Curl()->easy_init();
        if (easy == nullptr) {
            return false;
        }
        job.easy = easy;
        ApplyTransferPolicy(easy, job.request->Url().c_str(), job.connectTimeoutMs, job.timeoutMs, job.errorBuffer);
        Curl()->easy_setopt(easy, CURLOPT_PRIVATE, &job);
        LimitBody(easy, job.body);
        Curl()->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        Curl()->easy_setopt(easy, CURLOPT_HEADERDATA, &job);
        Curl()->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        Curl()->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress);
        Curl()->easy_setopt(easy, CURLOPT_XFERINFODATA, &job);
        if (Curl()->multi_add_handle(multi, easy) != CURLM_OK) {
            Curl()->easy_cleanup(easy);
            job.easy = nullptr;
            return false;
        }
        return true;
    }

    // Turns an ended transfer into a result. The order matters: the job leaves the running list,
    // the handle leaves the multi handle, then everything is read from the handle, and only then
    // is it freed.
    void Complete(CURL* easy, CURLcode code) {
        auto it = std::find_if(running.begin(), running.end(),
                               [easy](const std::unique_ptr<Job>& job) { return job->easy == easy; });
        if (it == running.end()) {
            return;
        }
        std::unique_ptr<Job> job = std::move(*it);
        running.erase(it);
        Curl()->multi_remove_handle(multi, easy);

        long status = 0;
        Curl()->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        job->response.status = status;
        job->response.lengthAnnounced = AnnouncedLength(easy) >= 0;
        // The limit is looked at first, as its cause would otherwise show as a plain write error.
        // The short-body check comes last, for transfers that passed both others.
        std::string error = BodyLimitError(code, job->body);
        if (!error.empty()) {
            Log::Warning("Http: GET stopped: " + error);
            job->response.body.clear();
        } else {
            error = TransferError(code, job->errorBuffer, job->statusLine, status);
            if (error.empty()) error = ShortBodyError(easy, status);
        }
        Curl()->easy_cleanup(easy);
        job->easy = nullptr;
        Finish(std::move(job), error);
    }

    // The worker's loop: take queued jobs, start them, let libcurl move all transfers on, collect
    // the ended ones, then sleep until there is something to do. The mutex is held just for the
    // looks at shared state, never during libcurl calls.
    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Job>> starting;
            {
                std::lock_guard lock(mutex);
                if (stopping) {
                    break;
                }
                // Jobs picked in this round count against the limit too: with 6 running and 5
                // queued, 2 are taken and 3 wait.
                while (!queued.empty() && running.size() + starting.size() < kMaxRunning) {
                    starting.push_back(std::move(queued.front()));
                    queued.pop_front();
                }
            }
            for (auto& job : starting) {
                if (Start(*job)) {
                    running.push_back(std::move(job));
                } else {
                    Finish(std::move(job), "cannot start the HTTP request");
                }
            }

            int stillRunning = 0;
            Curl()->multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* message = Curl()->multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    // The message belongs to libcurl and may not survive the removal of its
                    // handle, so Complete gets the handle and the code by value.
                    Complete(message->easy_handle, message->data.result);
                }
            }
            // A finished transfer frees a slot: start the next queued one at once.
            bool startMore = false;
            {
                std::lock_guard lock(mutex);
                startMore = !queued.empty() && running.size() < kMaxRunning;
            }
            if (!startMore) {
                // Returns on network activity, on a wakeup from Get or the destructor, or after
                // 200 ms. A wakeup sent just before the call still ends it, so a job queued since
                // the check above does not wait out the interval.
                Curl()->multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
            }
        }

        // Shutting down: drop every transfer without a word to its caller.
        for (auto& job : running) {
            Curl()->multi_remove_handle(multi, job->easy);
            Curl()->easy_cleanup(job->easy);
        }
        running.clear();
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

// The transfer handle and the worker come with the first request.
bool HttpClient::Impl::EnsureStarted() {
    // Runs once even when several threads call Get. A failure is final for this client: multi
    // stays null and later calls answer false.
    std::call_once(started, [this] {
        const CurlApi* curl = Curl();
        if (curl == nullptr) return;
        multi = curl->multi_init();
        if (multi == nullptr) {
            Log::Error("Http: cannot create the transfer handle; every request will fail");
            return;
        }
        // Started last, so that the worker finds multi already set.
        worker = std::thread([this] { Run(); });
    });
    return multi != nullptr;
}

// Stops in a fixed order: set the flag, wake the worker from its poll, join it, and only then free
// the multi handle it was using. Jobs still queued or finished are destroyed with Impl, their
// callbacks unused.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    if (impl_->multi != nullptr) {
        Curl()->multi_wakeup(impl_->multi);
    }
    if (impl_->worker.joinable()) {
        impl_->worker.join();
    }
    if (impl_->multi != nullptr) {
        Curl()->multi_cleanup(impl_->multi);
    }
}

// Returns at once in every case. A refused request takes the same way as a finished one, with its
// error set, so the caller has one place to handle failure.
std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, std::size_t maxBodyBytes, Callback done) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    auto job = std::make_unique<Impl::Job>();
    job->request = request;
    job->done = std::move(done);
    job->body.limit = maxBodyBytes;
    job->connectTimeoutMs = impl_->connectTimeoutMs.load();
    job->timeoutMs = impl_->timeoutMs.load();

    std::string refusal;
    if (!HasWebScheme(request->Url())) {
        refusal = "unsupported URL (http and https only)";
    } else if (!impl_->EnsureStarted()) {
        refusal = "HTTP is unavailable";
    }

    {
        std::lock_guard lock(impl_->mutex);
        if (refusal.empty() && impl_->outstanding >= kMaxOutstanding) {
            refusal = "too many HTTP requests at once";
        }
        // Refused requests are counted as well, because Pump subtracts every job it takes: one
        // refused at 256 brings the count to 257 until the next Pump. Leaving it out would make
        // the unsigned count wrap.
        ++impl_->outstanding;
        if (refusal.empty()) {
            impl_->queued.push_back(std::move(job));
        } else {
            // Still answered through Pump, never from inside Get.
            job->response.error = refusal;
            job->request->progress_.store(1.0f, std::memory_order_relaxed);
            impl_->finished.push_back(std::move(job));
        }
    }
    if (refusal.empty()) {
        Curl()->multi_wakeup(impl_->multi);
    } else {
        Log::Warning("Http: GET refused: " + refusal);
    }
    return request;
}

void HttpClient::Pump() {
    std::vector<std::unique_ptr<Impl::Job>> ready;
    {
        std::lock_guard lock(impl_->mutex);
        // The swap lets the callbacks run without the mutex, so they may call Get themselves.
        // Whatever finishes meanwhile lands in the emptied vector and waits for the next Pump.
        ready.swap(impl_->finished);
        impl_->outstanding -= ready.size();
    }
    for (auto& job : ready) {
        // Set before the callback, which therefore already sees IsDone() as true. The release
        // pairs with the acquire in IsDone.
        job->request->done_.store(true, std::memory_order_release);
        if (job->done) {
            job->done(job->response);
        }
    }
}

// Zero and negative values become 1 ms, because libcurl reads 0 as its own default and not as "at
// once".
void HttpClient::SetConnectTimeout(std::chrono::milliseconds timeout) {
    impl_->connectTimeoutMs.store(static_cast<long>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 1)));
}

// Raised to at least 1 ms as well: to libcurl a total timeout of 0 means no limit.
void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    impl_->timeoutMs.store(static_cast<long>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 1)));
}

std::chrono::milliseconds HttpClient::ConnectTimeout() const {
    return std::chrono::milliseconds(impl_->connectTimeoutMs.load());
}

std::chrono::milliseconds HttpClient::Timeout() const { return std::chrono::milliseconds(impl_->timeoutMs.load()); }

std::size_t HttpClient::Outstanding() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->outstanding;
}

namespace {

// Holds the pointer without owning the client. Whoever installed it has to set another or null
// before destroying it, or Http::Get would call into a dead object.
HttpClient*& CurrentClient() {
    static HttpClient* client = nullptr;
    return client;
}

}  // namespace

void Http::SetCurrent(HttpClient* client) { CurrentClient() = client; }

HttpClient* Http::Current() { return CurrentClient(); }

std::shared_ptr<HttpRequest> Http::Get(std::string url, std::size_t maxBodyBytes, HttpClient::Callback done) {
    if (HttpClient* client = CurrentClient()) {
        return client->Get(std::move(url), maxBodyBytes, std::move(done));
    }
    Log::Error("Http: no HTTP client installed; GET dropped");
    auto request = std::make_shared<HttpRequest>(std::move(url));
    // No worker or Pump will ever touch this request, so both end marks are set here; a caller
    // polling either one stops at once.
    request->progress_.store(1.0f, std::memory_order_relaxed);
    request->done_.store(true, std::memory_order_release);
    return request;
}

HttpResponse Http::GetBlocking(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBodyBytes,
                               const std::function<bool()>& cancelled) {
    // How often a wait looks at `cancelled`.
    constexpr int kCancelLookMilliseconds = 50;
    HttpResponse response;
    if (!HasWebScheme(url)) {
        response.error = "unsupported URL (http and https only)";
        return response;
    }
    if (Curl() == nullptr) {
        response.error = "HTTP is unavailable";
        return response;
    }
    CURL* easy = Curl()->easy_init();
    CURLM* multi = Curl()->multi_init();
    if (easy == nullptr || multi == nullptr) {
        // One of the two may exist while the other is null; libcurl accepts null in both cleanup
        // calls.
        Curl()->easy_cleanup(easy);
        Curl()->multi_cleanup(multi);
        response.error = "HTTP is unavailable";
        return response;
    }
    struct Sink {
        HttpResponse* response;
        std::size_t maxBodyBytes;
        bool tooLarge;
        std::string statusLine;
    } sink{&response, maxBodyBytes, false, {}};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const long timeoutMs = static_cast<long>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 1));
    ApplyTransferPolicy(easy, url.c_str(), timeoutMs, timeoutMs, errorBuffer);
    // The unary plus turns the lambda into a plain function pointer. Passed through a variadic
    // call as it is, it would arrive as a closure object.
    Curl()->easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
            auto* to = static_cast<Sink*>(user);
            const std::size_t bytes = size * count;
            if (bytes > to->maxBodyBytes - std::min(to->maxBodyBytes, to->response->body.size())) {
                // Fewer bytes taken than given: libcurl ends the transfer.
                to->tooLarge = true;
                return 0;
            }
            to->response->body.append(data, bytes);
            return bytes;
        });
    Curl()->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    Curl()->easy_setopt(
        easy, CURLOPT_HEADERFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
            const std::string_view line(data, size * count);
            if (line.starts_with("HTTP/")) {
                static_cast<Sink*>(user)->statusLine = std::string(line);
            }
            return size * count;
        });
    Curl()->easy_setopt(easy, CURLOPT_HEADERDATA, &sink);

    // The multi interface only so that a wait can be cut short.
    CURLcode code = CURLE_OK;
    bool wasCancelled = false;
    if (Curl()->multi_add_handle(multi, easy) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
    } else {
        // Starts at 1 so that the loop is entered; multi_perform then sets the true number, which
        // drops to 0 when the transfer has ended for any reason, the timeout included.
        int running = 1;
        while (running > 0) {
            if (Curl()->multi_perform(multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            // Checked before `cancelled`, so a transfer that has just ended keeps its result.
            if (running == 0) {
                break;
            }
            if (cancelled && cancelled()) {
                wasCancelled = true;
                break;
            }
            Curl()->multi_poll(multi, nullptr, 0, kCancelLookMilliseconds, nullptr);
        }
        int left = 0;
        // The outcome is known only from this message, so it is read before the handle is removed.
        // A cancelled transfer usually leaves none, which is why the flag is tested ahead of the
        // code below.
        while (CURLMsg* message = Curl()->multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                code = message->data.result;
            }
        }
        Curl()->multi_remove_handle(multi, easy);
    }
    Curl()->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.lengthAnnounced = AnnouncedLength(easy) >= 0;
    Curl()->easy_cleanup(easy);
    Curl()->multi_cleanup(multi);
    if (wasCancelled) {
        response.body.clear();
        response.error = "the request was cancelled";
    } else if (sink.tooLarge) {
        response.body.clear();
        response.error = "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes";
        Log::Warning("Http: GET stopped: " + response.error);
    } else {
        response.error = TransferError(code, errorBuffer, sink.statusLine, response.status);
    }
    return response;
}

}  // namespace tarnvale::engine
