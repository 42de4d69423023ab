#pragma once

#include <curl/curl.h>

// The libcurl calls of the mail sender, from the library loaded when the first mail needs it. The
// program is not linked with libcurl: with the TLS, Kerberos and directory libraries that it
// brings, the loader would bind them at every start, for mail that is sent after a crash or a
// data error at most.
struct LibcurlCalls
{
    decltype(&::curl_easy_init) easyInit;
    decltype(&::curl_easy_cleanup) easyCleanup;
    decltype(&::curl_easy_setopt) easySetopt;
    decltype(&::curl_easy_perform) easyPerform;
    decltype(&::curl_slist_append) slistAppend;
    decltype(&::curl_slist_free_all) slistFreeAll;
    decltype(&::curl_mime_init) mimeInit;
    decltype(&::curl_mime_free) mimeFree;
    decltype(&::curl_mime_addpart) mimeAddpart;
    decltype(&::curl_mime_data) mimeData;
    decltype(&::curl_mime_type) mimeType;
    decltype(&::curl_mime_encoder) mimeEncoder;
    decltype(&::curl_mime_filename) mimeFilename;
};

// The calls of libcurl, loaded and set up (its global initialisation) once per process by the
// first caller; null when the library cannot be loaded or set up. The library stays loaded to the
// end of the process.
const LibcurlCalls* Libcurl();
