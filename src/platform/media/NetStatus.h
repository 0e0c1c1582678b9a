/*
 * Gives the status strings one shared definition for those who send them and those who compare
 * them. NetConnection sends the connection codes itself, while NetStream passes on the code and
 * level its backend reports. Codes are compared by text, so two constants must not share a value.
 */
#pragma once

#include <string>

namespace platform::media {

// The codes and levels of the "streamStatus" events of network connections and streams.
struct NetStatus {
    // The event type of every status notice.
    static inline const std::string STREAM_STATUS = "streamStatus";

    // NetConnection sends both of its notices at this level.
    static inline const std::string LEVEL_STATUS = "status";
    static inline const std::string LEVEL_WARNING = "warning";
    static inline const std::string LEVEL_ERROR = "error";

    // Connection.
    static inline const std::string CONNECT_SUCCESS = "connection.connectSuccess";
    // Sent only when close() finds the connection open, so closing twice gives one notice.
    static inline const std::string CONNECT_CLOSED = "connection.closed";

    // Stream.
    static inline const std::string BUFFER_FULL = "stream.bufferFull";
    static inline const std::string BUFFER_EMPTY = "stream.bufferEmpty";
    static inline const std::string BUFFER_FLUSH = "stream.bufferFlush";
    // Also clears the stream's paused flag, as UNPAUSE_NOTIFY does.
    static inline const std::string PLAY_START = "stream.playStart";
    static inline const std::string PLAY_STOP = "stream.playStop";
    static inline const std::string PLAY_FAILED = "stream.playFailed";
    static inline const std::string PLAY_RESET = "stream.playReset";
    static inline const std::string STREAM_NOT_FOUND = "stream.streamNotFound";
    // NetStream sets its paused flag on this code, before listeners hear of it. A backend that
    // pauses without reporting it would leave paused() false and make togglePause pause again.
    static inline const std::string PAUSE_NOTIFY = "stream.pauseNotify";
    static inline const std::string UNPAUSE_NOTIFY = "stream.unpauseNotify";
    static inline const std::string SEEK_NOTIFY = "stream.seekNotify";
    static inline const std::string SEEK_COMPLETE = "stream.seekComplete";
    static inline const std::string SEEK_FAILED = "stream.seekFailed";
    static inline const std::string SEEK_INVALID_TIME = "stream.seekInvalidTime";
    static inline const std::string FAILED = "stream.failed";

    // Publishing and recording: never produced by a progressive stream.
    static inline const std::string PUBLISH_START = "stream.publishStart";
    // NetStream::publish has an empty body, so calling it leads to none of the codes in this
    // group.
    static inline const std::string PUBLISH_BAD_NAME = "stream.publishBadName";
    static inline const std::string PUBLISH_IDLE = "stream.publishIdle";
    static inline const std::string PLAY_PUBLISH_NOTIFY = "stream.playPublishNotify";
    static inline const std::string PLAY_UNPUBLISH_NOTIFY = "stream.playUnpublishNotify";
    static inline const std::string UNPUBLISH_SUCCESS = "stream.unpublishSuccess";
    static inline const std::string RECORD_FAILED = "stream.recordFailed";
    static inline const std::string RECORD_START = "stream.recordStart";
    static inline const std::string RECORD_NO_ACCESS = "stream.recordNoAccess";
    static inline const std::string RECORD_STOP = "stream.recordStop";
};

}  // namespace platform::media
