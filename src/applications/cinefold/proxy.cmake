# The media URL proxy: the asset URL hook of the kernel.
app_layer(applications_cinefold_proxy
    FILES managers/MovieProxyManager.cpp managers/MovieProxyManager.h managers/ProxyConstants.cpp managers/ProxyConstants.h
    DEPS kernel foundation platform_net)
