#pragma once
// The byte ranges a loopback server answers: a request's Range parts resolved against the
// body's length, overlapping and touching parts merged into one, and past MostRanges distinct
// parts the whole body once (200), as a server may ignore a Range header. Without this a body
// asked for a thousand times over in one header went out a thousand times in one reply.
#include <cstddef>

namespace httplib {
struct Request;
}  // namespace httplib

namespace velmora::tools {

constexpr size_t MostRanges = 16;

// Rewrites the request's ranges (which the server's writer reads after the handler) in place.
// A header none of whose parts lies inside the body is left as it came.
void BoundRanges(const httplib::Request& request, size_t length);

}  // namespace velmora::tools
