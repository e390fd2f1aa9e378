#include "app/channel/tester/tester_config.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/json.h"
#include "command_line/number_option.h"
#include "content/fs/meta/app_update_meta.h"
#include "content/fs/meta/update_meta.h"
#include "engine/scene/system/stored_settings.h"
#include "growth.h"
#include "mirvfs/layer_index.h"
#include "mirvfs/update/update_plan.h"
#include "mirvfs/update/version_record.h"
#include "net/tcp/framing.h"
#include "support/scratch_folder.h"
#include "web/http_headers.h"

#include <CLI/CLI.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Base;

/// What a reader is given at `Readers::kOnce`, in the unit of its shape.
const int kBaseOffers = Bench::Sized(60, 20);
const int kBaseHeaderLines = Bench::Sized(270, 90);
const int kBaseReplacements = Bench::Sized(24, 8);
const int kBaseDigits = Bench::Sized(1'000, 400);
const int kBaseFrames = Bench::Sized(1'000, 300);
const int kBaseAppEntries = Bench::Sized(100, 30);
const int kBaseIndexPaths = Bench::Sized(100, 30);
const int kBaseWords = Bench::Sized(100, 30);
const int kBaseSettings = Bench::Sized(100, 30);
const int kBaseVersionServers = Bench::Sized(100, 30);

int Times(const benchmark::State& state, int base) {
    return base * static_cast<int>(state.range(0));
}

/// The bytes of outside input that each pass read.
void CountBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["KB input"] = static_cast<double>(bytes) / 1'000;
}

/// A hop whose record lists as many download servers as its patch list offers patches, all of them from
/// version 1 to 2: each offer once took a copy of every server.
std::string CrowdedAnswers(int count) {
    Json record = {{"name", "main"},
                   {"version", 2},
                   {"fromversion", 0},
                   {"versionserver", Json::array({"http://versions.example.org"})},
                   {"downloadserver", Json::array()}};
    Json patches = Json::array();
    for (int i = 0; i < count; ++i) {
        record["downloadserver"].push_back(Format("http://files.example.org/mirror/{0}", i));
        patches.push_back(Json{{"name", Format("patch-{0}.zip", i)},
                               {"from", 1},
                               {"to", 2},
                               {"adler32", 0},
                               {"crc32", 0},
                               {"size", 1'000 + i}});
    }
    return Json::array({Json{{"version", record}, {"patch", patches}}}).dump();
}

/// As the update reads the servers' answers: the client's records, the text that it hands on, and the plan.
void PlanUpdate(benchmark::State& state) {
    const std::string answers = CrowdedAnswers(Times(state, kBaseOffers));
    for (auto _ : state) {
        const auto hops = Quarlow::FileSystem::Update::UpdateMetaList::LoadFromJson(ParseJson(answers));
        const std::optional<Mirvfs::UpdatePlan> plan = Mirvfs::UpdatePlan::Make(1, ParseJson(hops->ToJson()));
        benchmark::DoNotOptimize(plan->patches.front().mirrors->size());
    }
    CountBytes(state, answers.size());
}
BENCHMARK(PlanUpdate)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

/// The application-update record, one identifier of many entries whose keys differ from the wanted ones in
/// letter case, so that each field is searched for among all of an entry's members.
void ReadAppUpdateRecord(benchmark::State& state) {
    Json entries = Json::array();
    for (int i = 0; i < Times(state, kBaseAppEntries); ++i) {
        entries.push_back(Json{{"VERSION", Format("1.{0}.0", i)},
                               {"LatestVersion", "9.9.9"},
                               {"Media", Format("store-{0}", i)},
                               {"AppUrl", "https://example.org/app"}});
    }
    const std::string text = Json{{"com.example.game", entries}}.dump();
    for (auto _ : state) {
        const auto record = Quarlow::FileSystem::Update::AppUpdateMeta::LoadFromJson(ParseJson(text));
        benchmark::DoNotOptimize(record->HasNewAppVersion("com.example.game", "1.0.0", "none"));
    }
    CountBytes(state, text.size());
}
BENCHMARK(ReadAppUpdateRecord)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// An answer's head of distinct names, each of which was matched against every earlier one.
void ReadAnswerHead(benchmark::State& state) {
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    for (int i = 0; i < Times(state, kBaseHeaderLines); ++i) {
        lines.push_back(Format("X-Field-{0}: value\r\n", i));
        bytes += lines.back().size();
    }
    for (auto _ : state) {
        Web::HttpHeaders headers;
        for (const std::string& line : lines) {
            headers.AddLine(line);
        }
        benchmark::DoNotOptimize(headers.Find("Content-Length"));
    }
    CountBytes(state, bytes);
}
BENCHMARK(ReadAnswerHead)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// Replacements of the tester configuration that double a letter of the address and halve it again, each
/// working on what the one before it made.
void RewriteUpdateAddress(benchmark::State& state) {
    std::string text = R"({"updateStr": [)";
    for (int i = 0; i < Times(state, kBaseReplacements); ++i) {
        text += R"({"src": "a", "des": "aa"}, {"src": "aa", "des": "a"}, )";
    }
    text += R"({"src": "live", "des": "qa"}]})";
    const std::string address = "https://live.example.org/" + std::string(1'000, 'a') + "/version.meta";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quarlow::TesterConfig::Parse(text).Rewrite(address));
    }
    CountBytes(state, text.size());
}
BENCHMARK(RewriteUpdateAddress)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// A number too large for a double, whose digits the parse error once quoted whole.
void RefuseLongNumber(benchmark::State& state) {
    const std::string text =
        "[1" + std::string(static_cast<std::size_t>(Times(state, kBaseDigits)), '0') + "]";
    std::size_t message = 0;
    for (auto _ : state) {
        try {
            ParseJson(text);
            state.SkipWithError("the number was taken");
        } catch (const FormatError& error) {
            message = error.Message().size();
        }
    }
    state.counters["message bytes"] = static_cast<double>(message);
    CountBytes(state, text.size());
}
BENCHMARK(RefuseLongNumber)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// The game link's plain frames as they come off the socket, a piece of a typical packet at a time: many
/// small frames, then one large frame in many pieces.
void ReadGameLinkFrames(benchmark::State& state) {
    using Quarlow::Net::ProtocolBuffer;
    const int frames = Times(state, kBaseFrames);
    ProtocolBuffer stream(0, 0);
    for (int i = 0; i < frames; ++i) {
        ProtocolBuffer message(0, 8);
        message.WriteUInt32(300);
        message.WriteProtocolString("hello");
        Quarlow::Net::TCP::FrameWriter().Frame(message);
        stream.WriteProtocolBuffer(message);
    }
    ProtocolBuffer large(0, 8);
    large.WriteUInt32(301);
    large.WriteString(std::string(static_cast<std::size_t>(frames) * 8, 'x'));
    Quarlow::Net::TCP::FrameWriter().Frame(large);
    stream.WriteProtocolBuffer(large);
    const std::string_view bytes = stream.Readable();
    constexpr std::size_t kPiece = 1'400;
    for (auto _ : state) {
        Quarlow::Net::TCP::FrameReader reader;
        ProtocolBuffer input(0, 0);
        int read = 0;
        for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
            input.WriteString(bytes.substr(at, kPiece));
            while (reader.Read(input)) {
                ++read;
            }
        }
        if (read != frames + 1) {
            state.SkipWithError("a frame was lost");
        }
    }
    CountBytes(state, bytes.size());
}
BENCHMARK(ReadGameLinkFrames)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// A layer's index, as the start reads it from the data folder.
void ReadLayerIndex(benchmark::State& state) {
    Mirvfs::LayerIndex index;
    for (int i = 0; i < Times(state, kBaseIndexPaths); ++i) {
        index.files.emplace(Format("assets/bundles/level-{0}/scene.bundle", i), 1'000 + i);
        index.removed.emplace(Format("assets/old/level-{0}.bundle", i));
    }
    const std::string text = index.ToText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Mirvfs::LayerIndex::Parse(text).files.size());
    }
    CountBytes(state, text.size());
}
BENCHMARK(ReadLayerIndex)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// The player's stored settings as the start reads them, under keys that share all but their last bytes.
void ReadStoredSettings(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < Times(state, kBaseSettings); ++i) {
        text += Format("text \"{0}{1}\" \"value\"\n", std::string(100, 'k'), i);
    }
    const Testing::ScratchFolder folder;
    const std::string path = folder.Write("settings", text);
    for (auto _ : state) {
        Engine::StoredSettings::Open(path);
        benchmark::DoNotOptimize(Engine::StoredSettings::HasKey("k"));
    }
    CountBytes(state, text.size());
}
BENCHMARK(ReadStoredSettings)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// A command line of words that no option takes, which the message then lists.
void RefuseCommandLine(benchmark::State& state) {
    std::vector<std::string> words = {"program", "--frames", "1"};
    std::size_t bytes = 0;
    for (int i = 0; i < Times(state, kBaseWords); ++i) {
        words.push_back(Format("--stray-{0}", i));
        bytes += words.back().size();
    }
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    std::size_t message = 0;
    for (auto _ : state) {
        CLI::App parser("A bench", "program");
        CommandLine::AddNumberOption<int>(
            parser, "--frames", "N", {.least = 0, .most = 10}, [](int) {}, "Frames");
        try {
            CommandLine::Parse(parser, static_cast<int>(argv.size()), argv.data());
            state.SkipWithError("the stray words were taken");
        } catch (const CLI::ParseError& error) {
            std::ostringstream out;
            std::ostringstream errors;
            benchmark::DoNotOptimize(parser.exit(error, out, errors));
            message = errors.str().size();
        }
    }
    state.counters["message bytes"] = static_cast<double>(message);
    CountBytes(state, bytes);
}
BENCHMARK(RefuseCommandLine)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

/// A sub-resource's version servers from the game's answer, each added to the package's record as the
/// record is asked for; every address is given twice, so that each is also seen listed already.
void AddVersionServers(benchmark::State& state) {
    std::vector<std::string> servers;
    std::size_t bytes = 0;
    for (int i = 0; i < Times(state, kBaseVersionServers); ++i) {
        servers.push_back(Format("http://versions.example.org/mirror/{0}", i));
        bytes += servers.back().size();
    }
    for (auto _ : state) {
        Mirvfs::VersionRecord record = Mirvfs::VersionRecord::OfAbsentPackage("main");
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string& server : servers) {
                record.AddVersionServer(server);
            }
        }
        benchmark::DoNotOptimize(record.ToText().size());
    }
    CountBytes(state, bytes);
}
BENCHMARK(AddVersionServers)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Bench::Ratio> Readers::UpdateRatios() {
    return {Growth("update plan, servers times offers", "PlanUpdate"),
            Growth("application-update record, entries", "ReadAppUpdateRecord"),
            Growth("answer head, distinct names", "ReadAnswerHead"),
            Growth("tester replacements, doubling", "RewriteUpdateAddress"),
            Growth("JSON number too large, digits", "RefuseLongNumber"),
            Growth("game link frames, small and pieced", "ReadGameLinkFrames"),
            Growth("layer index, paths", "ReadLayerIndex"),
            Growth("stored settings, keys of one long prefix", "ReadStoredSettings"),
            Growth("command line, stray words", "RefuseCommandLine"),
            Growth("version servers added to a record", "AddVersionServers")};
}
