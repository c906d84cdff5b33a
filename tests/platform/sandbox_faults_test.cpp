/*
 * Checks how a command-line fault is parsed, and which malformed texts throw.
 */
#include <gtest/gtest.h>

#include "dev/sandbox/faults.hpp"

namespace dev {
namespace {

TEST(SandboxFaults, AreReadFromTheCommandLine) {
    // Endpoint, kind and, after the colon, how many times: settle gives a server error three
    // times.
    const auto [endpoint, fault] = ParseFault("settle=500:3");
    EXPECT_EQ(endpoint, Endpoint::Settle);
    EXPECT_EQ(fault.kind, Fault::Kind::ServerError);
    EXPECT_EQ(fault.times, 3);
    EXPECT_EQ(ParseFault("geo2=delay2.5").second.seconds, 2.5f);
    for (const char* text : {"", "settle", "bank=500", "settle=explode", "settle=500:"})
        EXPECT_THROW(ParseFault(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace dev
