/*
 * Turns the command line into an Options value and runs the given program with it. DeclareOptions
 * ties each option to a callback that fills one field, so parsing itself does the filling, and the
 * two parse helpers reject bad values by throwing the parser's own error. RunProgram then maps
 * each outcome to an exit status: success, a usage error, or a failure while running.
 */
#include "app/Options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tumbra {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// Text that is not a number counts as 0, which the lower bound then rejects, so one check covers
// bad syntax and bad range. "750x1334" splits at index 3 into 750 and 1334; "750" has no cross,
// gets height 0 and is refused.
Options::Size ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WIDTHxHEIGHT with sides from {} to {}",
                                                         text, kSmallestSide, kLargestSide));
    }
    return {width, height};
}

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // The conversion stops at the first character that is no digit, so "12a" converts to 12 but
    // ends early and is refused. Empty text, a minus sign and a number beyond 64 bits set the
    // error.
    if (error != std::errc() || end != text.end()) {
        throw CLI::ValidationError("--seed", fmt::format("'{}' is not a whole number from 0 up", text));
    }
    return seed;
}

// The callbacks hold a reference to the options, which must therefore outlive the parsing.
void DeclareOptions(CLI::App& parser, Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return parser.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    parser.set_version_flag("--version", "Tumbra " TUMBRA_VERSION);
    add("--data-dir", "DIR", "Where progress and settings are kept",
        [&](const std::string& text) { options.dataFolder = text; });
    add("--size", "WxH", "The size of the screen, such as 750x1334",
        [&](const std::string& text) { options.size = ParseSize(text); });
    add("--seed", "N", "Makes the random draws repeatable",
        [&](const std::string& text) { options.seed = ParseSeed(text); });
    CLI::Option* dev = parser.add_flag_callback(
        "--dev", [&] { options.developmentBuild = true; },
        "Runs as a development build, and logs everything");
    // Without --dev beside it, this option is a usage error.
    add("--scene", "NAME", "Starts in this scene", [&](const std::string& text) {
        options.scene = text;
    })->needs(dev);
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
    Options options{.scene = std::string(Application::kFirstScene)};
    CLI::App parser(program.description, program.name);
    DeclareOptions(parser, options);
    if (program.declareMore) program.declareMore(parser);
    try {
        parser.parse(argc, argv);
        Log::SetVerbose(options.developmentBuild);
        program.run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success is itself a ParseError, so it has to be caught before it; otherwise asking
        // for help would be reported as a mistake.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
        return kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tumbra
