#pragma once

#include <string>

namespace applications::cinefold::managers {

// Addresses of the service's storage buckets and delivery networks: a plain HTTP scheme and a host, without a
// trailing "/". Every value is a setting that the application may replace at start.
class ProxyConstants {
public:
    static inline std::string CONTENT_BUCKET = "http://content.bucket.example.com";
    static inline std::string PROXY_BUCKET_VIDEO = "http://video.bucket.example.com";
    static inline std::string PROXY_BUCKET_IMAGES = "http://images.bucket.example.com";
    static inline std::string PROXY_BUCKET_AUDIO = "http://audio.bucket.example.com";
    static inline std::string EXPORT_BUCKET = "http://export.bucket.example.com";
    static inline std::string TEST_PROXY_BUCKET_VIDEO = "http://video.test-bucket.example.com";
    static inline std::string TEST_PROXY_BUCKET_IMAGES = "http://images.test-bucket.example.com";
    static inline std::string TEST_PROXY_BUCKET_AUDIO = "http://audio.test-bucket.example.com";
    static inline std::string TEST_EXPORT_BUCKET = "http://export.test-bucket.example.com";

    static inline std::string PROXY_CLOUDFRONT_CONTENT = "http://content.cdn.example.com";
    static inline std::string PROXY_CLOUDFRONT_VIDEO = "http://video.cdn.example.com";
    static inline std::string PROXY_CLOUDFRONT_IMAGES = "http://images.cdn.example.com";
    static inline std::string PROXY_CLOUDFRONT_AUDIO = "http://audio.cdn.example.com";
    static inline std::string EXPORT_CLOUDFRONT = "http://export.cdn.example.com";
    static inline std::string TEST_PROXY_CLOUDFRONT_VIDEO = "http://video.test-cdn.example.com";
    static inline std::string TEST_PROXY_CLOUDFRONT_IMAGES = "http://images.test-cdn.example.com";
    static inline std::string TEST_PROXY_CLOUDFRONT_AUDIO = "http://audio.test-cdn.example.com";
    static inline std::string TEST_EXPORT_CLOUDFRONT = "http://export.test-cdn.example.com";

    static inline std::string PROXY_BUCKET_VIDEO_FLV = "http://flv.bucket.example.com";
    static inline std::string TEST_PROXY_BUCKET_VIDEO_FLV = "http://flv.test-bucket.example.com";
    static inline std::string PROXY_CLOUDFRONT_VIDEO_FLV = "http://flv.cdn.example.com";
    static inline std::string TEST_PROXY_CLOUDFRONT_VIDEO_FLV = "http://flv.test-cdn.example.com";
    static inline std::string THUMBNAIL_BUCKET = "http://thumbnails.bucket.example.com";
    static inline std::string TEST_THUMBNAIL_BUCKET = "http://thumbnails.test-bucket.example.com";
    static inline std::string THUMBNAIL_CLOUDFRONT = "http://thumbnails.cdn.example.com";
    static inline std::string TEST_THUMBNAIL_CLOUDFRONT = "http://thumbnails.test-cdn.example.com";

    // The file extension of waveform pictures on the thumbnail networks.
    static inline std::string WAVEFORM_EXTENSION = ".svg";

    // The values the export networks signed for their policy files. The application sets them from its
    // configuration; they are never built in, and nothing writes them to a log.
    static inline std::string EXPORT_POLICY_EXPIRES;
    static inline std::string EXPORT_POLICY_SIGNATURE;
    static inline std::string TEST_EXPORT_POLICY_EXPIRES;
    static inline std::string TEST_EXPORT_POLICY_SIGNATURE;
    static inline std::string EXPORT_POLICY_KEY_PAIR_ID;

    static std::string CONTENT_BUCKET_CROSSDOMAIN() { return CONTENT_BUCKET + CROSSDOMAIN_PATH; }
    static std::string PROXY_CLOUDFRONT_CONTENT_CROSSDOMAIN() { return PROXY_CLOUDFRONT_CONTENT + CROSSDOMAIN_PATH; }
    // The signed policy-file URLs; empty while their signed values are not set.
    static std::string EXPORT_CLOUDFRONT_CROSSDOMAIN();
    static std::string TEST_EXPORT_CLOUDFRONT_CROSSDOMAIN();

private:
    static inline const std::string CROSSDOMAIN_PATH = "/crossdomain.xml";
};

}  // namespace applications::cinefold::managers
